// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <algorithm>
#include <cstring>
#include <span>

#include "app/additional_features.h"
#include "app/choices.h"
#include "app/cli_names.h"
#include "app/config.h"
#include "app/config_keys.h"
#include "app/main_menu.h"
#include "app/music_menus.h"
#include "app/sound_fx_menus.h"
#include "profile/profile.h"
#include "screen/utf8.h"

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

// The rows of the additional features window, in its order.
enum class FeatureKind { check_box, number, alsa_port, soundfont };

struct Feature {
    const char *name;
    FeatureKind kind;
    int SetupConfig::*value = nullptr;
    unsigned int digits = 0;
};

constexpr Feature features[] = {
    {"fullscreen", FeatureKind::check_box, &SetupConfig::fullscreen},
    {"aspect-ratio", FeatureKind::check_box, &SetupConfig::aspect_ratio_correct},
    {"text-fullscreen", FeatureKind::check_box, &SetupConfig::txt_fullscreen},
    {"system-midi", FeatureKind::check_box, &SetupConfig::sys_midi},
    {"winmm-device", FeatureKind::number, &SetupConfig::winmm_mpu_device, setup_winmm_device_chars},
    {"core-dls-synth", FeatureKind::check_box, &SetupConfig::core_dls_synth},
    {"core-midi-port", FeatureKind::number, &SetupConfig::core_midi_port,
     setup_core_midi_port_chars},
    {"alsa-port", FeatureKind::alsa_port},
    {"soundfont", FeatureKind::soundfont},
    {"haptic", FeatureKind::check_box, &SetupConfig::haptic},
    {"new-joystick-menu", FeatureKind::check_box, &SetupConfig::joy_ipt_menu_new},
};

const char *find(const SetupAssignments &given, std::string_view name) {
    const auto found = given.find(name);
    return found == given.end() ? nullptr : found->second.c_str();
}

std::string entry_words(std::span<const MenuEntry> entries) {
    std::vector<std::string> words;
    for (const MenuEntry &entry : entries)
        words.push_back(setup_shown_word(entry.text));
    return setup_word_list(words);
}

bool is_number(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// An entry by its text; one of words (the channel counts) also by the number it stands for.
const MenuEntry *find_entry(std::span<const MenuEntry> entries, std::string_view value) {
    for (const MenuEntry &entry : entries) {
        if (setup_word(entry.text) == setup_word(value)) return &entry;
        if (!is_number(entry.text) && is_number(value) && std::to_string(entry.value) == value)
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
        if (const char *value = find(given, window->name)) {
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
    if (const char *value = find(given, name)) {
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
    if (const char *value = find(given, "control")) {
        type = find_choice(types, value);
        if (!type) return setup_unknown_value("control", value, choice_words(types));
    }
    if (type) setup_set_control_type(nullptr, const_cast<char *>(type->name));
    return "";
}

std::string number_range(unsigned int digits) {
    return "a number from 0 to " + std::string(digits, '9');
}

bool read_number(std::string_view text, unsigned int digits, int &value) {
    if (!is_number(text) || text.size() > digits) return false;
    value = std::stoi(std::string(text));
    return true;
}

std::string make_on_off(const char *name, const char *value, int &variable) {
    if (setup_word(value) == "on")
        variable = 1;
    else if (setup_word(value) == "off")
        variable = 0;
    else
        return setup_unknown_value(name, value, "on and off");
    return "";
}

std::string make_alsa_port(const char *value) {
    SetupConfig &c = setup_config;
    const std::string_view text = value;
    const std::size_t colon = text.find(':');
    int client = 0, port = 0;
    if (colon == std::string_view::npos ||
        !read_number(text.substr(0, colon), setup_alsa_client_chars, client) ||
        !read_number(text.substr(colon + 1), setup_alsa_port_chars, port))
        return setup_unknown_value("alsa-port", value,
                                   "CLIENT:PORT, the client " +
                                       number_range(setup_alsa_client_chars) + " and the port " +
                                       number_range(setup_alsa_port_chars));
    c.alsa_output_client = client;
    c.alsa_output_port = port;
    return "";
}

// What the text field takes: printable characters that the screen can draw, as valid UTF-8,
// within the bytes that the line has room for.
std::string make_soundfont(const char *value) {
    SetupConfig &c = setup_config;
    const SetupKey &key = setup_key(SetupKeyId::soundfont);
    const std::size_t budget = setup_value_byte_budget(key.name);
    const std::size_t bytes = std::strlen(value);
    if (bytes > budget)
        return "The soundfont name is " + std::to_string(bytes) +
               " bytes long; SETUP.INI has room for " + std::to_string(budget);
    for (const char *p = value; *p != 0;) {
        const char *start = p;
        const int code_point = scr_utf8_decode(&p);
        const bool printable = code_point < 128 ? code_point >= 32 && code_point <= 126
                                                : scr_unicode_to_cp437(code_point) >= 0;
        if (code_point <= 0 || !printable)
            return "The soundfont name has a character that the field cannot take at byte " +
                   std::to_string(start - value + 1);
    }
    std::memcpy(c.soundfont_buffer, value, bytes + 1);
    c.soundfont = c.soundfont_buffer;
    return "";
}

std::string make_feature(const Feature &feature, const char *value) {
    SetupConfig &c = setup_config;
    switch (feature.kind) {
    case FeatureKind::check_box:
        return make_on_off(feature.name, value, c.*feature.value);
    case FeatureKind::number:
        if (!read_number(value, feature.digits, c.*feature.value))
            return setup_unknown_value(feature.name, value, number_range(feature.digits));
        return "";
    case FeatureKind::alsa_port:
        return make_alsa_port(value);
    case FeatureKind::soundfont:
        return make_soundfont(value);
    }
    return "";
}

std::string feature_text(const Feature &feature) {
    const SetupConfig &c = setup_config;
    switch (feature.kind) {
    case FeatureKind::check_box:
        return c.*feature.value != 0 ? "on" : "off";
    case FeatureKind::number:
        return std::to_string(c.*feature.value);
    case FeatureKind::alsa_port:
        return std::to_string(c.alsa_output_client) + ":" + std::to_string(c.alsa_output_port);
    case FeatureKind::soundfont:
        return c.soundfont ? c.soundfont : "";
    }
    return "";
}

std::string line(std::string_view name, std::string_view value) {
    return std::string(name) + " = " + std::string(value) + "\n";
}

// The card settings that the stored device's windows ask for, as the file holds them.
std::string stored_chain(SignalHandler opener) {
    std::string lines;
    while (const ChainWindow *window = chain_window(opener)) {
        const SetupKey &key = setup_key(window->key);
        char value[PROFILE_LINE_MAX + 1];
        if (profile_read_value(key.section, key.name, nullptr, value, sizeof value) && *value)
            lines += line(window->name, value);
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
    if (!device) return line(name, std::to_string(stored));
    return line(name, setup_shown_word(device->entry)) + stored_chain(device->next);
}

} // namespace

std::string setup_word(std::string_view text) {
    std::string word;
    for (const char c : text)
        if (c != ' ' && c != '-')
            word += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return word;
}

std::string setup_shown_word(std::string_view text) {
    std::string word;
    for (const char c : text)
        word += c == ' ' ? '-' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return word;
}

std::string setup_word_list(const std::vector<std::string> &words) {
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) list += i + 1 == words.size() ? " and " : ", ";
        list += words[i];
    }
    return list;
}

std::string setup_unknown_value(std::string_view name, std::string_view value,
                                const std::string &allowed) {
    return "Unknown value \"" + std::string(value) + "\" for " + std::string(name) + "; it takes " +
           allowed;
}

std::size_t setup_value_byte_budget(const char *key) {
    const std::size_t line_end = 2;
    const std::size_t used = std::strlen(key) + 1 + line_end;
    return used >= PROFILE_LINE_MAX ? 0 : PROFILE_LINE_MAX - used;
}

std::string setup_make_choices(const SetupAssignments &given) {
    std::string refusal = make_control(given);
    if (refusal.empty())
        refusal =
            make_device("music", setup_music_devices(), setup_set_music_card, given, "music-");
    if (refusal.empty())
        refusal = make_device("sound-fx", setup_sound_fx_devices(), setup_set_sound_fx_card, given,
                              "sound-fx-");
    for (const Feature &feature : features) {
        if (!refusal.empty()) break;
        if (const char *value = find(given, feature.name)) refusal = make_feature(feature, value);
    }
    return refusal;
}

std::string setup_choices_text() {
    const SetupConfig &c = setup_config;
    const Choice *type = stored_choice(setup_control_types(), c.stored_control_type);
    std::string text = line("control", type ? setup_shown_word(type->entry) : "none");
    text += stored_device("music", setup_music_devices(), c.stored_music_card);
    text += stored_device("sound-fx", setup_sound_fx_devices(), c.stored_sound_fx_card);
    for (const Feature &feature : features)
        text += line(feature.name, feature_text(feature));
    return text;
}

std::vector<std::string> setup_setting_names() {
    std::vector<std::string> names = {"control", "music"};
    for (const ChainWindow &window : chain_windows) {
        if (std::string_view(window.name).starts_with("sound-fx") && names.back() != "sound-fx" &&
            std::find(names.begin(), names.end(), "sound-fx") == names.end())
            names.push_back("sound-fx");
        names.push_back(window.name);
    }
    for (const Feature &feature : features)
        names.push_back(feature.name);
    for (const std::string &name : setup_binding_names())
        names.push_back(name);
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
