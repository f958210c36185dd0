// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The MIDI outputs of the system, with the numbers that "Additional Features" asks for: the
// Windows Multimedia device numbers on Windows, the ALSA sequencer's CLIENT:PORT elsewhere.
#pragma once

#include <string>

// One line per output, or one line that says why there are none.
std::string setup_midi_outputs_text();

// The file that lists the ALSA sequencer's clients and ports; none: the system's own. A test
// points it at a copy.
void setup_set_sequencer_clients_file(const char *path);
