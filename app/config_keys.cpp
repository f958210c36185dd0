// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/config_keys.h"

#include <cstring>
#include <iterator>

#include "profile/profile.h"

namespace {

// The member is a template argument, so each instantiation is an ordinary function that takes only
// the config, which is what the plain function pointer SetupKey::home can hold. The pointer it
// returns leads into the config that was passed, so the load fills that object and no other.
template <int SetupConfig::*field> int *setup_home(SetupConfig &config) {
    return &(config.*field);
}

// The array is named by auto because a pointer to member carries the array's type, length
// included, and one template has to accept arrays of different types. The subscript binds before
// the &, so the result is the address of the one element, not of the array.
template <auto bindings, int index> int *setup_binding_home(SetupConfig &config) {
    return &(config.*bindings)[index];
}

using enum SetupKeyId;
using C = SetupConfig;
// These short names are constexpr because the rows below use them as template arguments, which
// must be known at compile time.
constexpr auto scan_codes = &C::stored_scan_codes;
constexpr auto mouse = &C::mouse_buttons;
constexpr auto joystick = &C::joystick_buttons;

// A row's place must equal the value of its id, so a new key goes into SetupKeyId and into this
// table at the same position. A row without a home is skipped when the load reads numbers. The
// save's write_as_loaded calls home without testing it, so every row from haptic to
// alsa_output_port and from video_fullscreen to video_txt_fullscreen must have one. The nullptr in
// the SoundFont row only fills the place before the text default.
constexpr SetupKey keys[] = {
    {detail, "Setup", "Detail", 1},
    // 3 names no control type: the panel shows "None".
    {control, "Setup", "Control", 3, setup_home<&C::stored_control_type>},
    {haptic, "Setup", "Haptic", 1, setup_home<&C::haptic>},
    {joy_ipt_menu_new, "Setup", "joy_ipt_MenuNew", 0, setup_home<&C::joy_ipt_menu_new>},
    {sys_midi, "Setup", "sys_midi", 0, setup_home<&C::sys_midi>},
    {winmm_mpu_device, "Setup", "winmm_mpu_device", 0, setup_home<&C::winmm_mpu_device>},
    {core_dls_synth, "Setup", "core_dls_synth", 1, setup_home<&C::core_dls_synth>},
    {core_midi_port, "Setup", "core_midi_port", 0, setup_home<&C::core_midi_port>},
    {alsa_output_client, "Setup", "alsa_output_client", 128, setup_home<&C::alsa_output_client>},
    {alsa_output_port, "Setup", "alsa_output_port", 0, setup_home<&C::alsa_output_port>},
    {soundfont, "Setup", "SoundFont", 0, nullptr, "SoundFont.sf2"},
    {music_volume, "Music", "Volume", 85},
    {music_card_type, "Music", "CardType", 0, setup_home<&C::stored_music_card>},
    // The card's usual settings, which a fixed-port card writes.
    {music_base_port, "Music", "BasePort", 220},
    {music_irq, "Music", "Irq", 7},
    {music_dma, "Music", "Dma", 1},
    {music_midi_port, "Music", "MidiPort"},
    {sound_fx_volume, "SoundFX", "Volume", 85},
    {sound_fx_card_type, "SoundFX", "CardType", 0, setup_home<&C::stored_sound_fx_card>},
    {sound_fx_base_port, "SoundFX", "BasePort", 220},
    {sound_fx_irq, "SoundFX", "Irq", 7},
    {sound_fx_dma, "SoundFX", "Dma", 1},
    {sound_fx_midi_port, "SoundFX", "MidiPort"},
    {sound_fx_channels, "SoundFX", "Channels"},
    // The arrow keys, Ctrl, Alt and Space; right Shift for the mega bomb.
    {keyboard_move_up, "Keyboard", "MoveUp", 72, setup_binding_home<scan_codes, 0>},
    {keyboard_move_dn, "Keyboard", "MoveDn", 80, setup_binding_home<scan_codes, 1>},
    {keyboard_move_left, "Keyboard", "MoveLeft", 75, setup_binding_home<scan_codes, 2>},
    {keyboard_move_right, "Keyboard", "MoveRight", 77, setup_binding_home<scan_codes, 3>},
    {keyboard_fire, "Keyboard", "Fire", 29, setup_binding_home<scan_codes, 4>},
    {keyboard_fire_sp, "Keyboard", "FireSp", 56, setup_binding_home<scan_codes, 5>},
    {keyboard_change_sp, "Keyboard", "ChangeSp", 57, setup_binding_home<scan_codes, 6>},
    {keyboard_mega_fire, "Keyboard", "MegaFire", 54},
    // Left, right and middle mouse button; the first four joystick buttons.
    {mouse_fire, "Mouse", "Fire", 0, setup_binding_home<mouse, 0>},
    {mouse_fire_sp, "Mouse", "FireSp", 1, setup_binding_home<mouse, 1>},
    {mouse_change_sp, "Mouse", "ChangeSp", 2, setup_binding_home<mouse, 2>},
    {joystick_fire, "JoyStick", "Fire", 0, setup_binding_home<joystick, 0>},
    {joystick_fire_sp, "JoyStick", "FireSp", 1, setup_binding_home<joystick, 1>},
    {joystick_change_sp, "JoyStick", "ChangeSp", 2, setup_binding_home<joystick, 2>},
    {joystick_mega_fire, "JoyStick", "MegaFire", 3},
    {video_fullscreen, "Video", "fullscreen", 0, setup_home<&C::fullscreen>},
    {video_aspect_ratio_correct, "Video", "aspect_ratio_correct", 1,
     setup_home<&C::aspect_ratio_correct>},
    {video_txt_fullscreen, "Video", "txt_fullscreen", 0, setup_home<&C::txt_fullscreen>},
};

// setup_key finds a key by its place.
consteval bool in_order_of_their_ids() {
    // If the row of music_irq (14) were left out, music_dma with the value 15 would stand at place
    // 14 and the check would give false.
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i)
        if (static_cast<int>(keys[i].id) != i) return false;
    return true;
}
// A misplaced row stops the build here; otherwise a value would silently be written under another
// key's name.
static_assert(in_order_of_their_ids());

// Both ends count: from keyboard_move_up (24) to keyboard_change_sp (30) gives 30 - 24 + 1 = 7,
// matching the indexes 0 to 6 in the rows.
constexpr int run_length(SetupKeyId first, SetupKeyId last) {
    return static_cast<int>(last) - static_cast<int>(first) + 1;
}
// The save pairs each binding key with its place in a binding array.
static_assert(run_length(keyboard_move_up, keyboard_change_sp) == SETUP_KEY_COUNT);
// The save walks such a run and uses the same index in the binding array, so a longer run would
// read past the array's end. The MegaFire keys stay outside the runs because they have no element
// there and are saved with their defaults.
static_assert(run_length(mouse_fire, mouse_change_sp) == SETUP_BUTTON_COUNT);
static_assert(run_length(joystick_fire, joystick_change_sp) == SETUP_BUTTON_COUNT);

} // namespace

std::span<const SetupKey> setup_keys() {
    return keys;
}

// The id is used as an index without a range check, so it must be one of the enumerators. The
// reference leads into the constant table and stays valid for the whole run.
const SetupKey &setup_key(SetupKeyId id) {
    return keys[static_cast<std::size_t>(id)];
}

// first must not come after last, because the count is computed unsigned and would wrap. For
// keyboard_move_up to keyboard_change_sp it is subspan(24, 7).
std::span<const SetupKey> setup_key_range(SetupKeyId first, SetupKeyId last) {
    const auto start = static_cast<std::size_t>(first);
    return setup_keys().subspan(start, static_cast<std::size_t>(last) - start + 1);
}

// For "SoundFont" the name takes 9 bytes, the equals sign 1 and the line end 2, so the value may
// have PROFILE_LINE_MAX - 12. The comparison comes before the subtraction so that a name which
// fills the line by itself gives 0 and not a huge unsigned number.
std::size_t setup_value_byte_budget(const SetupKey &key) {
    constexpr std::size_t line_end = 2;
    const std::size_t taken = std::strlen(key.name) + 1 + line_end;
    return taken < PROFILE_LINE_MAX ? PROFILE_LINE_MAX - taken : 0;
}

// Section and name must both match, because names repeat: "Fire" stands under Keyboard, Mouse and
// JoyStick. The comparison is exact, upper and lower case included.
std::size_t setup_value_byte_budget(const char *section, const char *key) {
    for (const SetupKey &entry : keys)
        if (std::strcmp(entry.section, section) == 0 && std::strcmp(entry.name, key) == 0)
            return setup_value_byte_budget(entry);
    return 0;
}
