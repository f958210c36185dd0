// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <fstream>
#include <string>
#include <string_view>

#include "app/midi_list.h"

namespace {

const char *clients_file = nullptr;
constexpr const char *system_clients_file = "/proc/asound/seq/clients";

// The number after the word, as in "Client 128 : ..." or "  Port   0 : ...".
bool read_number(std::string_view line, std::string_view word, int &number) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos || line.substr(start, word.size()) != word) return false;
    std::size_t at = line.find_first_not_of(' ', start + word.size());
    if (at == std::string_view::npos || line[at] < '0' || line[at] > '9') return false;
    number = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9' && number < 100000; ++at)
        number = number * 10 + (line[at] - '0');
    return true;
}

// The quoted name, up to the last quote before what follows it ("[" of a client, "(" of a
// port), so that a name may hold quotes of its own.
std::string quoted_name(std::string_view line, std::string_view after) {
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind("\" " + std::string(after));
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open)
        return "";
    return std::string(line.substr(open + 1, close - open - 1));
}

// A port's capabilities are four letters in brackets: read, write, export, duplex. A capital W
// is a port that a program can connect to and send to, which is what the game does.
bool takes_output(std::string_view line) {
    const std::size_t flags = line.rfind("\" (");
    return flags != std::string_view::npos && flags + 4 < line.size() && line[flags + 4] == 'W';
}

} // namespace

void setup_set_sequencer_clients_file(const char *path) {
    clients_file = path;
}

std::string setup_midi_outputs_text() {
    const char *path = clients_file ? clients_file : system_clients_file;
    std::ifstream file(path);
    if (!file)
        return "No MIDI outputs: there is no ALSA sequencer (" + std::string(path) +
               " cannot be read)\n";
    std::string text, line, client_name;
    int client = -1;
    while (std::getline(file, line)) {
        int number = 0;
        if (read_number(line, "Client", number)) {
            client = number;
            client_name = quoted_name(line, "[");
        } else if (client >= 0 && read_number(line, "Port", number) && takes_output(line)) {
            text += std::to_string(client) + ":" + std::to_string(number) + "  " + client_name +
                    ", " + quoted_name(line, "(") + "\n";
        }
    }
    if (text.empty()) return "No MIDI outputs: the ALSA sequencer has no port that takes output\n";
    return text;
}
