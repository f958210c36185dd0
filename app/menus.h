// Every window opener and menu handler of the utility. All have the signal-handler form
// (widget, user data); the openers ignore both and are also called directly.
#pragma once

struct Widget;

// The configuration panel and the main menu.
void setup_open_config_panel();
void setup_main_menu(Widget *widget, void *user_data);
// user data: a name as the menus hand it on; an unknown name changes nothing.
void setup_set_control_type(Widget *widget, void *name);
void setup_set_music_card(Widget *widget, void *name);
void setup_set_sound_fx_card(Widget *widget, void *name);

// Controller type and controller configuration.
void setup_controller_type_menu(Widget *widget, void *user_data);
void setup_controller_config_menu(Widget *widget, void *user_data);
void setup_keyboard_layout_menu(Widget *widget, void *user_data);
void setup_mouse_layout_menu(Widget *widget, void *user_data);
void setup_joystick_layout_menu(Widget *widget, void *user_data);
void setup_additional_features(Widget *widget, void *user_data);

// The music chain; the port setters take the entry text.
void setup_music_menu(Widget *widget, void *user_data);
void setup_music_midi_port_menu(Widget *widget, void *user_data);
void setup_music_port_menu(Widget *widget, void *user_data);
void setup_set_music_midi_port(Widget *widget, void *text);
void setup_set_music_port(Widget *widget, void *text);

// The sound FX chain; the value setters take the entry text.
void setup_sound_fx_menu(Widget *widget, void *user_data);
void setup_sound_fx_port_menu(Widget *widget, void *user_data);
void setup_sound_fx_midi_port_menu(Widget *widget, void *user_data);
void setup_irq_menu(Widget *widget, void *user_data);
void setup_dma_menu(Widget *widget, void *user_data);
void setup_channels_menu(Widget *widget, void *user_data);
void setup_set_sound_fx_port(Widget *widget, void *text);
void setup_set_sound_fx_midi_port(Widget *widget, void *text);
void setup_set_irq(Widget *widget, void *text);
void setup_set_dma(Widget *widget, void *text);
void setup_set_channels(Widget *widget, void *text);
