// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/additional_features.h"

#include "app/config.h"
#include "app/config_keys.h"
#include "app/menu.h"
#include "widgets/toolkit.h"

namespace {

constexpr std::size_t title_width = 59;
constexpr unsigned int soundfont_max_chars = 115;
constexpr int soundfont_shown_chars = 35;

template <typename W> W *with_help(W *widget, const char *text) {
    ui_widget_set_help_text(widget, text);
    return widget;
}

CheckBox *check_box(const char *label, int *variable, const char *help) {
    return with_help(ui_checkbox_new(label, variable), help);
}

EntryField *int_field(int *variable, unsigned int chars, const char *help) {
    return with_help(ui_int_entry_field_new(variable, chars), help);
}

Widget *indent() {
    return ui_spacer_new(4, 0);
}

// Shown while system MIDI is exactly 1: a stored 2 shows the box checked and the rows hidden.
Widget *with_system_midi(Widget *row) {
    return ui_conditional_new(&setup_config.sys_midi, 1, row);
}

// The field frees the text it is bound to on every commit, so that text must come from the
// heap; at the first opening it is still the buffer that the load filled.
void own_soundfont_copy() {
    SetupConfig &c = setup_config;
    if (c.soundfont == c.soundfont_buffer) c.soundfont = ui_copy_text(c.soundfont);
}

Widget *windows_midi_row(SetupConfig &c) {
    return with_system_midi(
        ui_table_new_row({indent(), ui_label_new("Windows Multimedia MIDI Device: "),
                          int_field(&c.winmm_mpu_device, setup_winmm_device_chars,
                                    "Enter the Windows Multimedia MIDI device"),
                          ui_label_new(" (Default = 0)")}));
}

Widget *core_audio_row(SetupConfig &c) {
    return with_system_midi(ui_table_new_row(
        {indent(), check_box("Core Audio DLS Synthesizer", &c.core_dls_synth,
                             "Select macOS Core Audio DLS Synthesizer On / Off")}));
}

// Core MIDI plays only where the DLS synthesizer does not.
Widget *core_midi_row(SetupConfig &c) {
    Widget *row =
        with_system_midi(ui_table_new_row({indent(), ui_label_new("Core MIDI Port: "),
                                           int_field(&c.core_midi_port, setup_core_midi_port_chars,
                                                     "Enter the Port Number for Core MIDI"),
                                           ui_label_new(" (Default = 0)")}));
    return ui_conditional_new(&c.core_dls_synth, 0, row);
}

Widget *alsa_row(SetupConfig &c) {
    return with_system_midi(
        ui_table_new_row({indent(), ui_label_new("ALSA Output Port: "),
                          int_field(&c.alsa_output_client, setup_alsa_client_chars,
                                    "Enter the Client Number for ALSA Client"),
                          ui_label_new(":"),
                          int_field(&c.alsa_output_port, setup_alsa_port_chars,
                                    "Enter the Port Number for ALSA Port"),
                          ui_label_new(" (Default = 128:0)")}));
}

Widget *soundfont_row(SetupConfig &c) {
    EntryField *field =
        ui_entry_field_new_width(&c.soundfont, soundfont_max_chars, soundfont_shown_chars);
    // The file's line holds the name in bytes, which a name of wide characters reaches first.
    ui_entry_field_set_max_bytes(field, setup_value_byte_budget("Setup", "SoundFont"));
    with_help(field, "Enter the file name for the GM compatible soundfont in SF2 format");
    return ui_table_new_row({ui_label_new("TSF SoundFont Filename: "), field});
}

} // namespace

// Every widget is bound to its value, so the window has nothing to accept: Accept hands ENTER
// to the selected widget and Abort only closes.
void setup_additional_features(Widget *, void *) {
    SetupConfig &c = setup_config;
    own_soundfont_copy();
    Window *window = setup_new_window("Additional Features", title_width);
    KeyAction *accept = setup_new_accept_action(window);
    KeyAction *abort = setup_new_abort_action(window);
    setup_keep_main_menu_focus();
    ui_table_add_many(window,
                      {ui_separator_new("Video"),
                       check_box("Fullscreen", &c.fullscreen, "Select Fullscreen Mode On / Off"),
                       check_box("Aspect Ratio", &c.aspect_ratio_correct,
                                 "Select Aspect Ratio Correction On / Off"),
                       check_box("Text Mode Fullscreen", &c.txt_fullscreen,
                                 "Select Text Mode Fullscreen On / Off")});
    ui_table_add_many(window, {ui_separator_new("Audio"),
                               check_box("System MIDI", &c.sys_midi, "Select System MIDI On / Off"),
                               windows_midi_row(c), core_audio_row(c), core_midi_row(c),
                               alsa_row(c), soundfont_row(c)});
    ui_table_add_many(window, {ui_separator_new("Controller"),
                               check_box("Haptic (Game Controller Rumble Support)", &c.haptic,
                                         "Select Haptic for Controller On / Off"),
                               check_box("New Joystick Menu Input", &c.joy_ipt_menu_new,
                                         "Select New Joystick Menu Input On / Off")});
    setup_set_menu_actions(window, abort, accept);
}
