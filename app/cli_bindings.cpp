// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <algorithm>
#include <cstring>
#include <span>

#include "app/button_inputs.h"
#include "app/cli_names.h"
#include "app/config.h"
#include "app/key_input.h"
#include "app/keyboard_layout.h"
#include "app/mouse_joystick_layout.h"
#include "screen/input.h"

namespace {

// The rows of a layout window, named after their labels, in the order of its bindings.
struct Layout {
    const char *prefix;
    std::span<const char *const> controls;
};

constexpr const char *key_controls[SETUP_KEY_COUNT] = {
    "move-up", "move-down", "move-left", "move-right", "fire", "change-special", "mega-bomb"};
constexpr const char *mouse_controls[SETUP_BUTTON_COUNT] = {"fire", "change-weapon", "mega-bomb"};
constexpr const char *joystick_controls[SETUP_BUTTON_COUNT] = {"fire", "change-special", "mega"};

constexpr Layout keyboard = {"key.", key_controls};
constexpr Layout mouse = {"mouse.", mouse_controls};
constexpr Layout joystick = {"joystick.", joystick_controls};
constexpr const Layout *layouts[] = {&keyboard, &mouse, &joystick};

constexpr const char *mouse_words[] = {"left", "right", "middle"};
// The mouse KeyCodes go up to the fifteenth button; SDL numbers joystick buttons in a byte.
constexpr int mouse_buttons = 15;
constexpr int joystick_buttons = 256;

std::string name_of(const Layout &layout, std::size_t control) {
    return layout.prefix + std::string(layout.controls[control]);
}

// The given values of a layout by control; none where a control is not given.
std::vector<const char *> given_values(const Layout &layout, const SetupAssignments &given) {
    std::vector<const char *> values;
    for (std::size_t i = 0; i < layout.controls.size(); ++i)
        values.push_back(setup_given(given, name_of(layout, i)));
    return values;
}

bool any(const std::vector<const char *> &values) {
    for (const char *value : values)
        if (value) return true;
    return false;
}

bool same_text(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

// The keyboard window's name of the key where SDL names no key of the layout, so that a
// script's names do not change with the layout; a key without one is shown as the window does.
std::string key_name(KeyCode key) {
    if (key == 0) return "none";
    if (const char *name = scr_key_table_name(key)) return name;
    return "??" + std::to_string(key);
}

// Every key that a scan code gives, by the name that the keyboard window shows for it.
std::vector<std::string> key_names() {
    std::vector<std::string> names;
    for (KeyCode key : setup_scan_code_keys)
        if (key != 0 && std::find(names.begin(), names.end(), key_name(key)) == names.end())
            names.push_back(key_name(key));
    names.push_back("none");
    return names;
}

bool read_key(std::string_view value, KeyCode &key) {
    if (same_text(value, "none")) {
        key = 0;
        return true;
    }
    const std::string name(value);
    for (KeyCode candidate : setup_scan_code_keys) {
        if (candidate == 0) continue;
        if (!same_text(value, key_name(candidate)) && !scr_key_has_name(candidate, name.c_str()))
            continue;
        key = candidate;
        return true;
    }
    return false;
}

// A button counted from 1 as the windows show it, held counted from 0.
bool read_button_number(std::string_view value, int count, int &button) {
    if (value.empty() || value.size() > 3 ||
        value.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const int number = std::stoi(std::string(value));
    if (number < 1 || number > count) return false;
    button = number - 1;
    return true;
}

bool read_mouse_button(std::string_view value, int &button) {
    if (same_text(value, "none")) {
        button = -1;
        return true;
    }
    for (int i = 0; i < static_cast<int>(std::size(mouse_words)); ++i) {
        if (!same_text(value, mouse_words[i])) continue;
        button = i;
        return true;
    }
    return read_button_number(value, mouse_buttons, button);
}

std::string mouse_button_text(int button) {
    if (button < 0) return "none";
    if (button < static_cast<int>(std::size(mouse_words))) return mouse_words[button];
    return std::to_string(static_cast<long long>(button) + 1);
}

std::string joystick_button_text(int button) {
    return button < 0 ? "none" : std::to_string(static_cast<long long>(button) + 1);
}

// A given control that another control of the layout also holds after the changes; the
// windows clear such a duplicate, a script gets it refused.
template <typename Value>
std::string duplicate(const Layout &layout, const std::vector<const char *> &values,
                      std::span<const Value> bindings, Value none, std::string (*text)(Value)) {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (!values[i] || bindings[i] == none) continue;
        for (std::size_t j = 0; j < bindings.size(); ++j)
            if (j != i && bindings[j] == bindings[i])
                return "The settings " + name_of(layout, i) + " and " + name_of(layout, j) +
                       " would both be " + text(bindings[i]) +
                       "; give each control a button or key of its own";
    }
    return "";
}

// F10 of the layout's window once nothing else is refused, unless its check fails: then the
// refusal is the check's error box message as one line.
std::string accept(std::string refusal, const char *fault, SignalHandler accept_layout) {
    if (refusal.empty() && fault) {
        refusal = fault;
        std::replace(refusal.begin(), refusal.end(), '\n', ' ');
    }
    if (refusal.empty()) accept_layout(nullptr, nullptr);
    return refusal;
}

std::string make_keys(const SetupAssignments &given) {
    const std::vector<const char *> values = given_values(keyboard, given);
    if (!any(values)) return "";
    SetupConfig &c = setup_config;
    setup_load_key_codes();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] && !read_key(values[i], c.key_codes[i]))
            return setup_unknown_value(name_of(keyboard, i), values[i],
                                       "a key as the keyboard window names it: " +
                                           setup_word_list(key_names()));
    return accept(duplicate<KeyCode>(keyboard, values, c.key_codes, 0,
                                     [](KeyCode key) { return key_name(key); }),
                  nullptr, setup_keyboard_accept);
}

std::string make_mouse(const SetupAssignments &given) {
    const std::vector<const char *> values = given_values(mouse, given);
    if (!any(values)) return "";
    SetupConfig &c = setup_config;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] && !read_mouse_button(values[i], c.mouse_buttons[i]))
            return setup_unknown_value(name_of(mouse, i), values[i],
                                       "left, right, middle, none or a button number from 1 to " +
                                           std::to_string(mouse_buttons));
    return accept(duplicate<int>(mouse, values, c.mouse_buttons, -1, mouse_button_text),
                  setup_mouse_buttons_fault(), setup_mouse_accept);
}

// As the window: it fills in the buttons to save as it opens, then each given button is
// captured for its control.
std::string make_joystick(const SetupAssignments &given) {
    const std::vector<const char *> values = given_values(joystick, given);
    if (!any(values)) return "";
    SetupConfig &c = setup_config;
    setup_joystick_fill_in();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i]) continue;
        int button = 0;
        if (!read_button_number(values[i], joystick_buttons, button))
            return setup_unknown_value(name_of(joystick, i), values[i],
                                       "a button number from 1 to " +
                                           std::to_string(joystick_buttons));
        setup_joystick_take_button(&c.joystick_buttons[i], button, 1);
    }
    return accept(
        duplicate<int>(joystick, values, c.joystick_save_buttons, -1, joystick_button_text),
        setup_joystick_buttons_fault(), setup_joystick_accept);
}

} // namespace

std::vector<std::string> setup_binding_names() {
    std::vector<std::string> names;
    for (const Layout *layout : layouts)
        for (std::size_t i = 0; i < layout->controls.size(); ++i)
            names.push_back(name_of(*layout, i));
    return names;
}

std::string setup_check_binding_name(std::string_view name) {
    for (const Layout *layout : layouts) {
        if (!name.starts_with(layout->prefix)) continue;
        const std::vector<std::string> controls(layout->controls.begin(), layout->controls.end());
        return "Unknown control \"" + std::string(name.substr(std::strlen(layout->prefix))) +
               "\" in " + std::string(name) + "; the controls of " +
               std::string(layout->prefix).substr(0, std::strlen(layout->prefix) - 1) + " are " +
               setup_word_list(controls);
    }
    return "";
}

std::string setup_make_bindings(const SetupAssignments &given) {
    std::string refusal = make_keys(given);
    if (refusal.empty()) refusal = make_mouse(given);
    if (refusal.empty()) refusal = make_joystick(given);
    return refusal;
}

std::string setup_bindings_text() {
    const SetupConfig &c = setup_config;
    std::string text;
    for (std::size_t i = 0; i < std::size(key_controls); ++i)
        text += setup_setting_line(name_of(keyboard, i),
                                   key_name(setup_key_for_scan_code(c.stored_scan_codes[i])));
    for (std::size_t i = 0; i < std::size(mouse_controls); ++i)
        text += setup_setting_line(name_of(mouse, i), mouse_button_text(c.mouse_buttons[i]));
    for (std::size_t i = 0; i < std::size(joystick_controls); ++i)
        text +=
            setup_setting_line(name_of(joystick, i), joystick_button_text(c.joystick_buttons[i]));
    return text;
}
