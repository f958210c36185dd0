// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The desktop presents a frame only when the picture changes or the window system asks for one.
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "screen/surface.h"
#include "tests/widgets/test_window_helpers.h"

namespace {

SDL_Event window_event(Uint8 which) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    event.window.windowID = SDL_GetWindowID(scr_get_window());
    return event;
}

// Steps run one per main-loop pass; each notes the frames presented up to its pass.
struct FrameScript {
    std::vector<std::function<void()>> steps;
    std::vector<unsigned long> frames;
    size_t next = 0;
};

void run_frame_step(void *script_data) {
    auto *script = static_cast<FrameScript *>(script_data);
    script->frames.push_back(scr_presented_frames());
    if (script->next < script->steps.size())
        script->steps[script->next++]();
    else if (Window *top = ui_desktop_top_window())
        ui_window_close(top);
}

// The frames each step's pass presented.
std::vector<unsigned long> frames_per_step(const FrameScript &script) {
    std::vector<unsigned long> per_step;
    for (size_t i = 1; i < script.frames.size(); ++i)
        per_step.push_back(script.frames[i] - script.frames[i - 1]);
    return per_step;
}

} // namespace

using DesktopFrames = WindowFixture;

TEST_F(DesktopFrames, DrawingAnUnchangedScreenPresentsNothing) {
    music_window();
    ui_desktop_draw();
    const unsigned long after_first = scr_presented_frames();

    ui_desktop_draw();
    EXPECT_EQ(scr_presented_frames(), after_first);

    scr_set_palette_entry(1, 4, 20, 64);
    ui_desktop_draw();
    EXPECT_EQ(scr_presented_frames(), after_first + 1);

    scr_update_rect(0, 0, 1, 1);
    EXPECT_EQ(scr_presented_frames(), after_first + 2) << "an update always presents";
    // The window shows the buffer again, but a partial update does not say so.
    ui_desktop_draw();
    EXPECT_EQ(scr_presented_frames(), after_first + 3);
    ui_desktop_draw();
    EXPECT_EQ(scr_presented_frames(), after_first + 3);
}

TEST_F(DesktopFrames, EventsThatChangeNoCellPresentNoFrame) {
    Window *window = ui_window_new("Menu");
    ui_window_set_position(window, UI_ALIGN_LEFT, 0, 30, 5);
    Button *first = ui_button_new("First");
    Button *second = ui_button_new("Second");
    ui_widget_set_help_text(first, " The first");
    ui_widget_set_help_text(second, " The second");
    ui_table_add_many(window, {first, second});
    // The pointer rests on the left edge, far from the window and the help indicator.
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    FrameScript script;
    script.steps = {
        [] {},
        [] {},
        [=] { events::mouse_move(x + 1, y); }, // within the same cell
        [] { events::key_up(SDL_SCANCODE_A); },
        [] { events::key(SDL_SCANCODE_DOWN); },    // selection, highlight and status move
        [] { events::key_up(SDL_SCANCODE_DOWN); }, // nothing left to change
        [] { events::key_up(SDL_SCANCODE_DOWN); },
        [] { events::mouse_move_to_cell(1, 12); }, // another cell, but no change on screen
    };
    ui_desktop_set_periodic_callback(run_frame_step, &script, 1);

    ui_desktop_main_loop();

    // The first pass's frame already shows the status text that its drawing posted.
    const std::vector<unsigned long> expected = {0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(frames_per_step(script), expected);
}

struct RepaintCase {
    const char *what;
    Uint8 event;
    unsigned long frames;
};

std::ostream &operator<<(std::ostream &os, const RepaintCase &c) {
    return os << c.what;
}

class DesktopRepaint : public WindowFixture, public testing::WithParamInterface<RepaintCase> {};

TEST_P(DesktopRepaint, WindowSystemRequestsPresentTheUnchangedPicture) {
    music_window();
    ui_desktop_draw();
    ui_desktop_draw();
    const unsigned long before = scr_presented_frames();
    SDL_Event event = window_event(GetParam().event);
    SDL_PushEvent(&event);

    ui_desktop_dispatch_events();
    ui_desktop_draw();
    ui_desktop_draw();

    EXPECT_EQ(scr_presented_frames() - before, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Events, DesktopRepaint,
    testing::Values(RepaintCase{"exposed", SDL_WINDOWEVENT_EXPOSED, 1},
                    RepaintCase{"restored", SDL_WINDOWEVENT_RESTORED, 1},
                    RepaintCase{"moved to another display", SDL_WINDOWEVENT_DISPLAY_CHANGED, 1},
                    RepaintCase{"size changed", SDL_WINDOWEVENT_SIZE_CHANGED, 1},
                    RepaintCase{"focus gained", SDL_WINDOWEVENT_FOCUS_GAINED, 0},
                    RepaintCase{"moved", SDL_WINDOWEVENT_MOVED, 0}));
