// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The names and value words of the command line's settings, and the choices they make in the
// configuration model: the same setters, tables and checks as the windows, without a window.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The settings given with --set, by name; each name once.
using SetupAssignments = std::map<std::string, std::string, std::less<>>;

// A menu text as a word to compare: lower case, without blanks and hyphens, so that
// "Sound Blaster", "sound-blaster" and "SOUNDBLASTER" are the same word.
std::string setup_word(std::string_view text);
// A menu text as the command line shows it: lower case, with hyphens for blanks.
std::string setup_shown_word(std::string_view text);
// "a, b and c"
std::string setup_word_list(const std::vector<std::string> &words);
// The value given for the name; none when it is not given.
const char *setup_given(const SetupAssignments &given, std::string_view name);
// Digits only, at least one.
bool setup_is_number(std::string_view text);
// "NAME = VALUE" and a line end, as --show prints it.
std::string setup_setting_line(std::string_view name, std::string_view value);
// The one line of a value that a setting does not take.
std::string setup_unknown_value(std::string_view name, std::string_view value,
                                const std::string &allowed);

// Every name that --set takes, those of the bindings written as key.CONTROL and so on; and
// the refusal of a name that is none of them, empty for a known name.
std::vector<std::string> setup_setting_names();
std::string setup_check_setting_name(std::string_view name);
// The names of the bindings; and the refusal of a name of a layout with a control that it
// does not have, empty for any other name.
std::vector<std::string> setup_binding_names();
std::string setup_check_binding_name(std::string_view name);

// Makes the choices of the control type, the devices of both chains with their card settings,
// and the additional features. On a first run the chains that the first windows lead through
// are made with what they preselect, unless named. Empty, or the refusal of the first value
// that no window offers.
std::string setup_make_choices(const SetupAssignments &given);
// The bindings of the given layouts, each accepted as by its window's F10 with its checks.
std::string setup_make_bindings(const SetupAssignments &given);

// The rows of "Additional Features": their names, the choices given for them (empty, or the
// refusal of the first value that the window does not take), and their lines for --show.
std::vector<std::string> setup_feature_names();
std::string setup_make_features(const SetupAssignments &given);
std::string setup_features_text();

// One "NAME = VALUE" line per setting of the loaded configuration, in the order of --help.
std::string setup_choices_text();
std::string setup_bindings_text();
