// A fixed empty rectangle.
#pragma once

#include "widgets/widget.h"

struct Spacer : Widget {
    int width = 0;
    int height = 0;
};

extern const WidgetClass ui_spacer_class;

Spacer *ui_spacer_new(int width, int height);
