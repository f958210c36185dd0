// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "app/sound_fx_menus.h"

#include <vector>

#include "app/choices.h"
#include "app/config.h"
#include "app/main_menu.h"
#include "app/port_menus.h"

namespace {

// Builds and opens the windows in which a sound FX device and its card settings are chosen. A card
// setting is split into a table of entries, a setter that passes the chosen text and that table to
// setup_set_from_entries, and a function that returns the finished Menu. Through their next steps
// the port menu leads to IRQ, then DMA, then the channel count; the MIDI port menu names no next
// step. Menus and setters share the fields of setup_config.
constexpr MenuEntry irq_entries[] = {{"2", 2}, {"5", 5}, {"7", 7}, {"10", 10}};

// DMA channel 0 is held as the chosen zero, since 0 means that nothing was chosen.
constexpr MenuEntry dma_entries[] = {
    {"0", SETUP_CHOSEN_ZERO}, {"1", 1}, {"3", 3}, {"5", 5}, {"6", 6}, {"7", 7}};

// These entries carry their own help text, so the channels window sets no help_prefix as the IRQ
// and DMA windows do.
constexpr MenuEntry channel_entries[] = {
    {"One", 1, " Will play one Digital sound effect at a time"},
    {"Two", 2, " Will play two Digital sound effects at a time"},
    {"Three", 3, " Will play three Digital sound effects at a time"},
    {"Four", 4, " Will play four Digital sound effects at a time"},
    {"Five", 5, " Will play five Digital sound effects at a time"},
    {"Six", 6, " Will play six Digital sound effects at a time"},
    {"Seven", 7, " Will play seven Digital sound effects at a time"},
    {"Eight", 8, " Will play eight Digital sound effects at a time"},
};

void set_port(Widget *, void *text) {
    setup_set_from_entries(setup_base_port_entries, text, &setup_config.sound_fx_port);
}

void set_midi_port(Widget *, void *text) {
    setup_set_from_entries(setup_midi_port_entries, text, &setup_config.sound_fx_midi_port);
}

void set_irq(Widget *, void *text) {
    setup_set_from_entries(irq_entries, text, &setup_config.sound_fx_irq);
}

// The table here must be the one that the DMA window shows. Choosing "0" is meant to store
// SETUP_CHOSEN_ZERO, not 0, so code that reads the field has to tell the two apart.
void set_dma(Widget *, void *text) {
    setup_set_from_entries(dma_entries, text, &setup_config.sound_fx_dma);
}

void set_channels(Widget *, void *text) {
    setup_set_from_entries(channel_entries, text, &setup_config.sound_fx_channels);
}

} // namespace

// The setter and current name the same field, and the default, 1, is a value in dma_entries; keep
// both true when the table changes.
Menu setup_sound_fx_dma_window() {
    return {
        .title = "Available DMA Channels",
        .width = setup_card_menu_width,
        .placement = {39, 6},
        .entries = dma_entries,
        .current = &setup_config.sound_fx_dma,
        .default_value = 1,
        .help_prefix = " Sets DMA to ",
        .setter = set_dma,
        .next = setup_channels_menu,
        .stage = FirstRunStage::sound_fx,
    };
}

Menu setup_sound_fx_irq_window() {
    return {
        .title = "Available IRQs",
        .width = setup_card_menu_width,
        .placement = {39, 8},
        .entries = irq_entries,
        .current = &setup_config.sound_fx_irq,
        .default_value = 7,
        .help_prefix = " Sets IRQ to ",
        .setter = set_irq,
        .next = setup_sound_fx_dma_menu,
        .stage = FirstRunStage::sound_fx,
    };
}

// The last argument is the step that follows, here the IRQ menu. The MIDI port window leaves it
// out.
Menu setup_sound_fx_port_window() {
    return setup_port_window(setup_base_port_menu, &setup_config.sound_fx_port, set_port,
                             FirstRunStage::sound_fx, setup_sound_fx_irq_menu);
}

Menu setup_sound_fx_midi_port_window() {
    return setup_port_window(setup_midi_port_menu, &setup_config.sound_fx_midi_port, set_midi_port,
                             FirstRunStage::sound_fx);
}

// Ends the port, IRQ and DMA chain, since it sets no next step. The default of 4 is the entry
// "Four".
Menu setup_channels_window() {
    return {
        .title = "Number of Digital Channels",
        .width = setup_card_menu_width,
        .placement = {39, 7},
        .entries = channel_entries,
        .current = &setup_config.sound_fx_channels,
        .default_value = 4,
        .setter = set_channels,
        .stage = FirstRunStage::sound_fx,
    };
}

// Unlike the constant tables above, this list is built at each call and is destroyed when the
// function returns, so a Menu that merely refers to it could not be returned from here.
void setup_sound_fx_menu(Widget *, void *) {
    const std::vector<MenuEntry> entries = setup_choice_entries(setup_sound_fx_devices());
    setup_open_menu({
        .title = "Select Sound FX Device",
        .width = 25,
        .placement = {39, 5},
        .entries = entries,
        .current = &setup_config.sound_fx_card,
        .default_value = setup_default_device,
        .setter = setup_set_sound_fx_card,
        .stage = FirstRunStage::sound_fx,
    });
}

void setup_sound_fx_port_menu(Widget *, void *) {
    setup_open_menu(setup_sound_fx_port_window());
}

void setup_sound_fx_irq_menu(Widget *, void *) {
    setup_open_menu(setup_sound_fx_irq_window());
}

void setup_sound_fx_dma_menu(Widget *, void *) {
    setup_open_menu(setup_sound_fx_dma_window());
}

void setup_sound_fx_midi_port_menu(Widget *, void *) {
    setup_open_menu(setup_sound_fx_midi_port_window());
}

void setup_channels_menu(Widget *, void *) {
    setup_open_menu(setup_channels_window());
}
