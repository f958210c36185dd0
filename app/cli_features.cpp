// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <cstring>

#include "app/additional_features.h"
#include "app/cli_names.h"
#include "app/config.h"
#include "app/config_keys.h"
#include "screen/utf8.h"
#include "widgets/entry_field.h"

namespace {

// The rows of "Additional Features", in its order: check boxes, number fields of so many
// digits, the ALSA port's two fields and the SoundFont's text field.
enum class FeatureKind { check_box, number, alsa_port, soundfont };

// The value member pointer stays null for the alsa_port and soundfont rows, whose code reaches the
// SetupConfig fields by name; only check_box and number rows may dereference it. Only number rows
// read digits.
struct Feature {
    const char *name;
    FeatureKind kind;
    int SetupConfig::*value = nullptr;
    unsigned int digits = 0;
};

// Row order is the order of the names, of the checks and of the printed lines. A new check box or
// number needs just a row here.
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

// With digits 3 this gives "a number from 0 to 999".
std::string number_range(unsigned int digits) {
    return "a number from 0 to " + std::string(digits, '9');
}

// The length test comes before std::stoi, which throws on a number too large for int, so digits
// has to stay at 9 or less. Leading zeros count: with digits 2, "07" gives 7 but "007" is refused.
// On failure value keeps what it held.
bool read_number(std::string_view text, unsigned int digits, int &value) {
    if (!setup_is_number(text) || text.size() > digits) return false;
    value = std::stoi(std::string(text));
    return true;
}

// The comparison goes through setup_word, so "ON" passes as well. A refused word leaves the
// variable as it was.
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
    // Both halves are read into locals first, so a bad port cannot leave a new client beside the
    // old port.
    int client = 0, port = 0;
    // The split is at the first colon: "1:2:3" leaves "2:3" for the port, which is refused because
    // it is not all digits. An empty half is refused too.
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
    const std::size_t budget = setup_value_byte_budget(key);
    // The limit counts bytes, not characters, so a two-byte UTF-8 character uses up two.
    const std::size_t bytes = std::strlen(value);
    if (bytes > budget)
        return "The soundfont name is " + std::to_string(bytes) +
               " bytes long; SETUP.INI has room for " + std::to_string(budget);
    // The loop relies on the decoder to move p on, so start keeps the position for the message,
    // counted from 1: a refused character after "ab" is reported at byte 3.
    for (const char *p = value; *p != 0;) {
        const char *start = p;
        const int code_point = scr_utf8_decode(&p);
        if (code_point <= 0 || !ui_entry_field_accepts(code_point))
            return "The soundfont name has a character that the field cannot take at byte " +
                   std::to_string(start - value + 1);
    }
    // The extra byte copies the terminating null. The pointer is set again because the window may
    // have left it on a heap copy. An empty value gives an empty string here, not the null pointer
    // that makes the save skip the setting.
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
        // The field can be passed directly because read_number writes to it only on success.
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

// The reverse of make_feature: its text for a value is in the form that make_feature reads. Any
// nonzero check box shows as on, and a null soundfont as empty text.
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

} // namespace

std::vector<std::string> setup_feature_names() {
    std::vector<std::string> names;
    for (const Feature &feature : features)
        names.push_back(feature.name);
    return names;
}

// Walks the table rather than the given names, so the refusal is that of the first bad row in
// table order. Rows before it have already changed setup_config and stay changed.
std::string setup_make_features(const SetupAssignments &given) {
    for (const Feature &feature : features)
        if (const char *value = setup_given(given, feature.name))
            if (std::string refusal = make_feature(feature, value); !refusal.empty())
                return refusal;
    return "";
}

std::string setup_features_text() {
    std::string text;
    for (const Feature &feature : features)
        text += setup_setting_line(feature.name, feature_text(feature));
    return text;
}
