// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/cli.h"

#include <cstring>
#include <string>
#include <string_view>

#include "app/cli_names.h"
#include "app/config.h"
#include "app/config_keys.h"
#include "app/midi_list.h"
#include "app/settings_file.h"
#include "app/terminal.h"
#include "profile/profile.h"
#include "profile/profile_file.h"

namespace {

// Runs the program without windows: the arguments are parsed into a Request, which is then carried
// out in a fixed order of save, show, path and MIDI list. Parsing finishes before anything is
// loaded or written, so a bad option late in the line still stops the whole run. The steps share
// setup_config, which has to be loaded before it is changed or shown. A step that fails or is
// refused keeps the later ones from running.
constexpr int refused = 2;
constexpr int failed = 1;

struct Request {
    bool show = false;
    bool path = false;
    bool defaults = false;
    bool list_midi = false;
    // Silences only the line that confirms a save; failures and requested output still appear.
    bool quiet = false;
    // Set by every argument taken as an option, so even --quiet alone keeps the interface from
    // opening.
    bool any = false;
    SetupAssignments settings;
};

constexpr const char *option_list =
    "--help, --version, --show, --path, --set NAME=VALUE, --defaults, --list-midi, --quiet and "
    "--list-controllers";

// Returns the refusal, or an empty string once the setting is stored.
std::string add_setting(Request &request, std::string_view assignment) {
    // The first equals sign splits, so a value may hold others: "a=b=c" is the name "a" with the
    // value "b=c".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return "--set takes NAME=VALUE, not \"" + std::string(assignment) + "\"";
    const std::string name(assignment.substr(0, equals));
    const std::string value(assignment.substr(equals + 1));
    if (std::string refusal = setup_check_setting_name(name); !refusal.empty()) return refusal;
    if (value.empty()) return "No value for " + name + " in --set " + name + "=";
    // emplace leaves an existing entry alone and reports it, so a repeated name is refused rather
    // than the last one winning.
    if (!request.settings.emplace(name, value).second)
        return "The setting " + name + " is given more than once";
    return "";
}

// Every argument that begins with a hyphen is an option; other words are ignored, as always.
std::string parse(int argc, char *argv[], Request &request) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.size() < 2 || argument[0] != '-') continue;
        request.any = true;
        if (argument == "--show") {
            request.show = true;
        } else if (argument == "--path") {
            request.path = true;
        } else if (argument == "--defaults") {
            request.defaults = true;
        } else if (argument == "--list-midi") {
            request.list_midi = true;
        } else if (argument == "--quiet") {
            request.quiet = true;
        } else if (argument == "--set" || argument.starts_with("--set=")) {
            // "--set=x=1" leaves "=x=1", which then loses its first character; a bare "--set"
            // leaves nothing and takes the next argument.
            std::string_view assignment = argument.substr(std::strlen("--set"));
            if (assignment.empty()) {
                if (i + 1 == argc) return "--set needs NAME=VALUE after it";
                // Taken even if it begins with a hyphen: "--set --show" is refused for having no
                // equals sign. The increment keeps the loop from reading it again as an option.
                assignment = argv[++i];
            } else {
                assignment.remove_prefix(1);
            }
            if (std::string refusal = add_setting(request, assignment); !refusal.empty())
                return refusal;
        } else {
            return "Unknown option \"" + std::string(argument) + "\"; the options are " +
                   option_list;
        }
    }
    return "";
}

// --defaults alone counts as a write, with no --set needed.
bool writes(const Request &request) {
    return request.defaults || !request.settings.empty();
}

int fail(const std::string &message, int status) {
    setup_report_failure(message.c_str());
    return status;
}

// The configuration as the utility starts with it; with defaults, as on a first run whether
// or not the file is there. False, after its message, when the file is there but unreadable:
// whatever came next would stand on defaults that the user never chose.
bool load(bool defaults) {
    SetupConfig &c = setup_config;
    if (!setup_use_settings_file(c.settings_path)) {
        setup_report_failure("The path of SETUP.INI is too long");
        return false;
    }
    if (defaults) {
        c.first_run = 1;
        c.write_defaults = 1;
        setup_load_defaults();
        return true;
    }
    setup_load_settings();
    if (!c.load_failure.ok()) {
        setup_report_failure((std::string("The settings could not be read from ") +
                              c.settings_path + ": " +
                              profile_status_text(c.load_failure, c.settings_path))
                                 .c_str());
        return false;
    }
    return true;
}

// Choices and bindings are first applied in memory, and the file is written only when both are
// accepted. A refusal may leave setup_config partly changed, so nothing may save or show it
// afterwards.
int save(const Request &request) {
    if (!load(request.defaults)) return failed;
    std::string refusal = setup_make_choices(request.settings);
    if (refusal.empty()) refusal = setup_make_bindings(request.settings);
    if (!refusal.empty()) return fail(refusal, refused);
    // The save returns no result; its outcome is asked for separately below.
    setup_save_config(nullptr, nullptr);
    const char *path = setup_config.settings_path;
    if (!setup_last_save_ok()) {
        const std::string undo = profile_undo_text(setup_last_save_status(), path);
        return fail("The settings could not be saved to " + std::string(path) + ": " +
                        setup_last_save_cause() + (undo.empty() ? "" : ". " + undo),
                    failed);
    }
    if (!request.quiet)
        setup_write_answer(("Saved the settings to " + std::string(path) + "\n").c_str());
    return 0;
}

// A fresh load after a save, so that what is shown is what the file now holds.
int show() {
    // Copied out first, because the reset below clears the buffers that hold both paths.
    const std::string path = setup_config.settings_path;
    const std::string pref = setup_config.pref_path;
    // Drops what a save in this run left behind, including the first_run and write_defaults flags
    // that --defaults sets.
    setup_config = SetupConfig{};
    // The text fits, as it came from this same buffer.
    std::strcpy(setup_config.settings_path, path.c_str());
    std::strcpy(setup_config.pref_path, pref.c_str());
    if (!load(false)) return failed;
    setup_write_answer((setup_choices_text() + setup_bindings_text() + path + "\n").c_str());
    return 0;
}

int run(const Request &request) {
    const bool needs_file = writes(request) || request.show || request.path;
    // Looked up only when needed, so --list-midi alone works without a settings file location.
    if (needs_file && setup_find_settings_file() == nullptr) return failed;
    int status = writes(request) ? save(request) : 0;
    if (status == 0 && request.show) status = show();
    if (status == 0 && request.path)
        setup_write_answer((std::string(setup_config.settings_path) + "\n").c_str());
    if (status == 0 && request.list_midi) setup_write_answer(setup_midi_outputs_text().c_str());
    return status;
}

} // namespace

bool setup_command_line(int argc, char *argv[], int &status) {
    Request request;
    const std::string refusal = parse(argc, argv, request);
    if (!refusal.empty()) {
        status = fail(refusal, refused);
        return true;
    }
    // With no option among the arguments, status stays untouched and the caller goes on to the
    // interface.
    if (!request.any) return false;
    status = run(request);
    return true;
}
