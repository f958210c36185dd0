#include "app/menus.h"

// The layout windows and the additional features window are not in this build yet; their
// entries open nothing.
void setup_keyboard_layout_menu(Widget *, void *) {}
void setup_mouse_layout_menu(Widget *, void *) {}
void setup_joystick_layout_menu(Widget *, void *) {}
void setup_additional_features(Widget *, void *) {}
