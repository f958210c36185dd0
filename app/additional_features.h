// The additional features window: video, audio and controller options bound to their values.
#pragma once

struct Widget;

// Ignores both arguments.
void setup_additional_features(Widget *widget, void *user_data);
