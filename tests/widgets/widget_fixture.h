// A text screen under the dummy video driver for widget tests, with the desktop left empty.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "SDL.h"
#include "screen/textscreen.h"
#include "tests/support/event_script.h"
#include "widgets/desktop.h"
#include "widgets/table.h"
#include "widgets/window.h"

// A bare Window record on top of the desktop, for tests that must not rely on the real
// window constructor: a one-column Table pushed on the stack.
inline Window *stand_in_window() {
    Window *window = new Window;
    ui_table_init(window, 1);
    ui_desktop_add_window(window);
    return window;
}

// Places a widget as a container's layout would, so it can be drawn on its own.
inline void place_widget(Widget *widget, int x, int y, unsigned int w, unsigned int h) {
    widget->x = x;
    widget->y = y;
    widget->w = w;
    widget->h = h;
}

class WidgetFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kyvane-widgets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        data_home_ = pattern;
        setenv("XDG_DATA_HOME", data_home_.c_str(), 1);
        ASSERT_EQ(scr_init(), 1);
        scr_init_clip_area();
        scr_set_fg(Color::LightGrey);
        scr_set_bg(Color::Black, 0);
        scr_clear();
        events::flush();
        SDL_SetModState(KMOD_NONE);
    }

    void TearDown() override {
        // Closing also destroys whatever the windows still hold.
        while (Window *top = ui_desktop_top_window())
            ui_window_close(top);
        ui_desktop_set_status(nullptr);
        events::flush();
        SDL_SetModState(KMOD_NONE);
        scr_shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(data_home_, ignored);
    }

  private:
    std::string data_home_;
};
