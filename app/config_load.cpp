#include <cctype>
#include <charconv>
#include <climits>

#include "app/config.h"
#include "app/config_keys.h"
#include "profile/profile.h"

SetupConfig setup_config;

namespace {

// A decimal number as far as its digits go: leading white space, an optional sign, then
// digits; no digits give 0, and a number beyond the range of int gives its nearest end.
int parse_int(const char *text) {
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    return value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// The default's digits as "%d" gives them; formatting them costs more than reading the key.
int read_int(const char *section, const char *key, int fallback) {
    char fallback_text[16];
    *std::to_chars(fallback_text, fallback_text + sizeof fallback_text - 1, fallback).ptr = '\0';
    char value[20];
    profile_read_value(section, key, fallback_text, value, sizeof value);
    return parse_int(value);
}

} // namespace

// The file is read once, and every key is answered from what was read.
void setup_load_config() {
    profile_load_begin();
    SetupConfig &c = setup_config;
    c.stored_control_type = read_int("Setup", "Control", 3);
    c.stored_music_card = read_int("Music", "CardType", 0);
    c.stored_sound_fx_card = read_int("SoundFX", "CardType", 0);
    for (int i = 0; i < SETUP_KEY_COUNT; ++i)
        c.stored_scan_codes[i] =
            read_int("Keyboard", setup_keyboard_keys[i], setup_default_scan_codes[i]);
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i)
        c.mouse_buttons[i] = read_int("Mouse", setup_button_keys[i], setup_default_buttons[i]);
    for (int i = 0; i < SETUP_BUTTON_COUNT; ++i)
        c.joystick_buttons[i] =
            read_int("JoyStick", setup_button_keys[i], setup_default_buttons[i]);
    c.fullscreen = read_int("Video", "fullscreen", 0);
    c.aspect_ratio_correct = read_int("Video", "aspect_ratio_correct", 1);
    c.txt_fullscreen = read_int("Video", "txt_fullscreen", 0);
    c.haptic = read_int("Setup", "Haptic", 1);
    c.joy_ipt_menu_new = read_int("Setup", "joy_ipt_MenuNew", 0);
    c.sys_midi = read_int("Setup", "sys_midi", 0);
    c.winmm_mpu_device = read_int("Setup", "winmm_mpu_device", 0);
    c.core_dls_synth = read_int("Setup", "core_dls_synth", 1);
    c.core_midi_port = read_int("Setup", "core_midi_port", 0);
    c.alsa_output_client = read_int("Setup", "alsa_output_client", 128);
    c.alsa_output_port = read_int("Setup", "alsa_output_port", 0);
    profile_read_value("Setup", "SoundFont", "SoundFont.sf2", c.soundfont_buffer,
                       SETUP_SOUNDFONT_SIZE - 1);
    c.soundfont = c.soundfont_buffer;
    profile_load_end();
}
