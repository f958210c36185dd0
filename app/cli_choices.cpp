// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <algorithm>
#include <span>

#include "app/choices.h"
#include "app/cli_names.h"
#include "app/config.h"
#include "app/config_keys.h"
#include "app/main_menu.h"
#include "app/music_menus.h"
#include "app/sound_fx_menus.h"
#include "profile/profile.h"

namespace {

// A window of a device's chain: the name that chooses its entry, its opener, which the device
// and the windows before it name as what follows, and the key in which the save stores it.
struct ChainWindow {
    const char *name;
    SignalHandler opener;
    Menu (*window)();
    SetupKeyId key;
};

constexpr ChainWindow chain_windows[] = {
    {"music-port", setup_music_port_menu, setup_music_port_window, SetupKeyId::music_base_port},
    {"music-midi-port", setup_music_midi_port_menu, setup_music_midi_port_window,
     SetupKeyId::music_midi_port},
    {"sound-fx-port", setup_sound_fx_port_menu, setup_sound_fx_port_window,
     SetupKeyId::sound_fx_base_port},
    {"sound-fx-irq", setup_sound_fx_irq_menu, setup_sound_fx_irq_window, SetupKeyId::sound_fx_irq},
    {"sound-fx-dma", setup_sound_fx_dma_menu, setup_sound_fx_dma_window, SetupKeyId::sound_fx_dma},
    {"sound-fx-midi-port", setup_sound_fx_midi_port_menu, setup_sound_fx_midi_port_window,
     SetupKeyId::sound_fx_midi_port},
    {"sound-fx-channels", setup_channels_menu, setup_channels_window,
     SetupKeyId::sound_fx_channels},
};

const ChainWindow *chain_window(SignalHandler opener) {
    for (const ChainWindow &window : chain_windows)
        if (window.opener == opener) return &window;
    return nullptr;
}

// The entries' texts as the command line shows them.
std::string entry_words(std::span<const MenuEntry> entries) {
    std::vector<std::string> words;
    for (const MenuEntry &entry : entries)
        words.push_back(setup_shown_word(entry.text));
    return setup_word_list(words);
}

// An entry by its text; one of words (the channel counts) also by the number it stands for.
const MenuEntry *find_entry(std::span<const MenuEntry> entries, std::string_view value) {
    for (const MenuEntry &entry : entries) {
        if (setup_word(entry.text) == setup_word(value)) return &entry;
        if (!setup_is_number(entry.text) && setup_is_number(value) &&
            std::to_string(entry.value) == value)
            return &entry;
    }
    return nullptr;
}

// Presses ENTER through the windows that follow a device, each on the entry named for it or
// else on the one it preselects, and notes which names the chain took.
std::string walk_chain(SignalHandler opener, const SetupAssignments &given,
                       std::vector<std::string> &taken) {
    while (const ChainWindow *window = chain_window(opener)) {
        const Menu menu = window->window();
        const MenuEntry *entry = setup_preselected_entry(menu);
        if (const char *value = setup_given(given, window->name)) {
            entry = find_entry(menu.entries, value);
            if (!entry) return setup_unknown_value(window->name, value, entry_words(menu.entries));
            taken.push_back(window->name);
        }
        if (!entry) entry = menu.entries.data();
        const SignalHandler handler = entry->handler ? entry->handler : menu.setter;
        handler(nullptr, const_cast<char *>(entry->name ? entry->name : entry->text));
        opener = entry->next ? entry->next : menu.next;
    }
    return "";
}

template <typename Kind>
const Kind *find_choice(std::span<const Kind> choices, std::string_view value) {
    for (const Kind &choice : choices)
        if (setup_word(choice.entry) == setup_word(value) ||
            setup_word(choice.name) == setup_word(value) ||
            setup_word(choice.panel_name) == setup_word(value))
            return &choice;
    return nullptr;
}

template <typename Kind> std::string choice_words(std::span<const Kind> choices) {
    std::vector<std::string> words;
    for (const Choice &choice : choices)
        words.push_back(setup_shown_word(choice.entry));
    return setup_word_list(words);
}

// A device window and what follows the device: the named device, or on a first run the one
// that the window preselects. A name of the chain that the device does not ask for is refused.
template <typename Kind>
std::string make_device(const char *name, std::span<const Kind> devices, SignalHandler setter,
                        const SetupAssignments &given, const char *chain_prefix) {
    const Kind *device = nullptr;
    if (const char *value = setup_given(given, name)) {
        device = find_choice(devices, value);
        if (!device) return setup_unknown_value(name, value, choice_words(devices));
    } else if (setup_config.first_run) {
        device = setup_find_choice(devices, setup_default_device);
    }
    std::vector<std::string> taken;
    if (device) {
        setter(nullptr, const_cast<char *>(device->name));
        if (std::string refusal = walk_chain(device->next, given, taken); !refusal.empty())
            return refusal;
    }
    for (const auto &[key, value] : given) {
        if (!key.starts_with(chain_prefix) || key == name) continue;
        if (std::find(taken.begin(), taken.end(), key) != taken.end()) continue;
        return "The setting " + key + " needs " + name +
               " set in the same command to a device whose menus ask for it";
    }
    return "";
}

std::string make_control(const SetupAssignments &given) {
    const std::span<const Choice> types = setup_control_types();
    const Choice *type = setup_config.first_run ? types.data() : nullptr;
    if (const char *value = setup_given(given, "control")) {
        type = find_choice(types, value);
        if (!type) return setup_unknown_value("control", value, choice_words(types));
    }
    if (type) setup_set_control_type(nullptr, const_cast<char *>(type->name));
    return "";
}

std::string stored_chain(SignalHandler opener) {
    std::string lines;
    while (const ChainWindow *window = chain_window(opener)) {
        const SetupKey &key = setup_key(window->key);
        char value[PROFILE_LINE_MAX + 1];
        if (profile_read_value(key.section, key.name, nullptr, value, sizeof value) && *value)
            lines += setup_setting_line(window->name, value);
        opener = window->window().next;
    }
    return lines;
}

// The choice that a stored code names: the file holds a chosen zero as 0, so a stored
// SETUP_CHOSEN_ZERO names none.
template <typename Kind> const Kind *stored_choice(std::span<const Kind> choices, int stored) {
    if (stored == SETUP_CHOSEN_ZERO) return nullptr;
    return setup_find_choice(choices, stored == 0 ? SETUP_CHOSEN_ZERO : stored);
}

// A stored device, then the card settings that its windows ask for; a code that names no
// device is shown as it is stored.
template <typename Kind>
std::string stored_device(const char *name, std::span<const Kind> devices, int stored) {
    const Kind *device = stored_choice(devices, stored);
    if (!device) return setup_setting_line(name, std::to_string(stored));
    return setup_setting_line(name, setup_shown_word(device->entry)) + stored_chain(device->next);
}

} // namespace

std::string setup_make_choices(const SetupAssignments &given) {
    std::string refusal = make_control(given);
    if (refusal.empty())
        refusal =
            make_device("music", setup_music_devices(), setup_set_music_card, given, "music-");
    if (refusal.empty())
        refusal = make_device("sound-fx", setup_sound_fx_devices(), setup_set_sound_fx_card, given,
                              "sound-fx-");
    if (refusal.empty()) refusal = setup_make_features(given);
    return refusal;
}

std::string setup_choices_text() {
    const SetupConfig &c = setup_config;
    const Choice *type = stored_choice(setup_control_types(), c.stored_control_type);
    std::string text = setup_setting_line("control", type ? setup_shown_word(type->entry) : "none");
    text += stored_device("music", setup_music_devices(), c.stored_music_card);
    text += stored_device("sound-fx", setup_sound_fx_devices(), c.stored_sound_fx_card);
    return text + setup_features_text();
}

std::vector<std::string> setup_setting_names() {
    std::vector<std::string> names = {"control", "music"};
    for (const ChainWindow &window : chain_windows) {
        // The sound FX device comes before the windows that follow it.
        if (std::string_view(window.name).starts_with("sound-fx-") &&
            names.back() == "music-midi-port")
            names.push_back("sound-fx");
        names.push_back(window.name);
    }
    for (const std::vector<std::string> &more : {setup_feature_names(), setup_binding_names()})
        names.insert(names.end(), more.begin(), more.end());
    return names;
}

std::string setup_check_setting_name(std::string_view name) {
    const std::vector<std::string> names = setup_setting_names();
    if (std::find(names.begin(), names.end(), name) != names.end()) return "";
    if (std::string refusal = setup_check_binding_name(name); !refusal.empty()) return refusal;
    std::vector<std::string> shown;
    for (const std::string &known : names)
        if (known.find('.') == std::string::npos) shown.push_back(known);
    shown.push_back("key.CONTROL");
    shown.push_back("mouse.CONTROL");
    shown.push_back("joystick.CONTROL");
    return "Unknown setting \"" + std::string(name) + "\"; the settings are " +
           setup_word_list(shown);
}
