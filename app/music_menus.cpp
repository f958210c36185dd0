#include <vector>

#include "app/config.h"
#include "app/devices.h"
#include "app/menus.h"
#include "app/port_entries.h"

namespace {

MenuEntry device_entry(const MusicDevice &device) {
    MenuEntry entry{device.entry, device.code, device.help, nullptr, nullptr, device.name};
    switch (device.chain) {
    case DeviceChain::midi_ports:
        entry.handler = setup_music_midi_port_menu;
        break;
    case DeviceChain::base_ports:
        entry.handler = setup_music_port_menu;
        break;
    case DeviceChain::channels:
    case DeviceChain::last:
        entry.handler = setup_music_card_last;
        break;
    }
    return entry;
}

constexpr int default_device = 5; // Sound Blaster

} // namespace

void setup_music_menu(Widget *, void *) {
    std::vector<MenuEntry> entries;
    for (const MusicDevice &device : setup_music_devices())
        entries.push_back(device_entry(device));
    setup_open_menu({
        .title = "Select Music Playback Device",
        .width = 28,
        .placement = {40, 5},
        .entries = entries,
        .current = &setup_config.music_card,
        .default_value = default_device,
        .first_run_exit = setup_sound_fx_menu,
    });
}

void setup_music_midi_port_menu(Widget *widget, void *name) {
    setup_set_music_card(widget, name);
    setup_open_menu({
        .title = "Available MIDI Ports",
        .width = setup_card_menu_width,
        .placement = {39, 3},
        .entries = setup_midi_port_entries,
        .current = &setup_config.music_midi_port,
        .default_value = setup_default_midi_port,
        .help_prefix = setup_midi_port_help,
        .setter = setup_set_music_midi_port,
        .first_run_exit = setup_sound_fx_menu,
        .first_run_exit_on_entries = true,
    });
}

void setup_music_port_menu(Widget *widget, void *name) {
    setup_set_music_card(widget, name);
    setup_open_menu({
        .title = "Available PORTs",
        .width = setup_card_menu_width,
        .placement = {39, 6},
        .entries = setup_base_port_entries,
        .current = &setup_config.music_port,
        .default_value = setup_default_base_port,
        .help_prefix = setup_base_port_help,
        .setter = setup_set_music_port,
        .first_run_exit = setup_sound_fx_menu,
        .first_run_exit_on_entries = true,
    });
}

void setup_music_card_last(Widget *widget, void *name) {
    setup_set_music_card(widget, name);
    if (setup_config.first_run) setup_sound_fx_menu(nullptr, nullptr);
}

// At most one of the two music ports is set: choosing one clears the other.
void setup_set_music_midi_port(Widget *, void *text) {
    setup_config.music_port = 0;
    setup_set_from_entries(setup_midi_port_entries, text, &setup_config.music_midi_port);
}

void setup_set_music_port(Widget *, void *text) {
    setup_config.music_midi_port = 0;
    setup_set_from_entries(setup_base_port_entries, text, &setup_config.music_port);
}
