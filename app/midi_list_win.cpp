// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <windows.h>

#include <mmsystem.h>

#include <string>

#include "app/midi_list.h"

namespace {

std::string utf8(const WCHAR *text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return "";
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();
    return bytes;
}

} // namespace

// The sequencer's file is a Linux one; Windows asks its multimedia functions instead.
void setup_set_sequencer_clients_file(const char *) {}

std::string setup_midi_outputs_text() {
    const UINT count = midiOutGetNumDevs();
    std::string text;
    for (UINT device = 0; device < count; ++device) {
        MIDIOUTCAPSW caps{};
        if (midiOutGetDevCapsW(device, &caps, sizeof caps) != MMSYSERR_NOERROR) continue;
        text += std::to_string(device) + "  " + utf8(caps.szPname) + "\n";
    }
    if (text.empty()) return "No MIDI outputs: Windows has no MIDI output device\n";
    return text;
}
