// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A key pressed and released within one pass of the main loop (a fast typist, a macro tool, a
// remote desktop) presents one frame, and that frame's status line already shows the help of
// the entry the key selected.
#include "screen/render.h"
#include "tests/support/app_session.h"

namespace {

const auto enter = press(SDL_SCANCODE_RETURN);

struct OnePassKey {
    const char *what;
    std::vector<AppStep> setup; // one key per pass, before the key under test
    SDL_Scancode key;
    const char *status;   // the help text the status line must show after it
    const char *selected; // the entry selected after it
};

std::ostream &operator<<(std::ostream &os, const OnePassKey &k) {
    return os << k.what;
}

// What the window showed after each pass from the key's pass on.
struct Observed {
    std::string status;
    std::string selected;
    bool window_shows_buffer = false;
    unsigned long frames = 0;
};

class StatusLineCaughtUp : public AppSession, public testing::WithParamInterface<OnePassKey> {};

} // namespace

TEST_P(StatusLineCaughtUp, OneFramePerKeyShowsTheNewHelpText) {
    const OnePassKey &k = GetParam();
    write_settings("[Setup]\r\nControl=0\r\n");
    unsigned long frames_before = 0;
    Observed after_pass, after_next_pass;
    const auto observe = [&](Observed &into) {
        into.status = status_line();
        into.selected = selected_entry_label();
        into.window_shows_buffer = !scr_screen_changed();
        into.frames = scr_presented_frames() - frames_before;
    };
    const auto steps = chain({
        k.setup,
        {[] {}, // the setup's last key settles
         [&] {
             frames_before = scr_presented_frames();
             events::key(k.key);
             events::key_up(k.key);
         },
         [&] { observe(after_pass); }, [&] { observe(after_next_pass); }},
    });

    EXPECT_EQ(run(steps), 0);

    EXPECT_TRUE(ran_out());
    EXPECT_EQ(after_pass.selected, k.selected);
    EXPECT_EQ(after_pass.status, k.status);
    EXPECT_TRUE(after_pass.window_shows_buffer) << "the frame presented is the buffer";
    EXPECT_EQ(after_pass.frames, 1u);
    EXPECT_EQ(after_next_pass.status, k.status);
    EXPECT_EQ(after_next_pass.frames, 1u) << "a pass after the key presented another frame";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StatusLineCaughtUp,
    testing::Values(
        OnePassKey{"menu move",
                   {},
                   SDL_SCANCODE_DOWN,
                   " Select Sound Card that will play Sound FX",
                   "Select Sound FX Card"},
        OnePassKey{"window opening",
                   {},
                   SDL_SCANCODE_RETURN,
                   "Sound Blaster, Sound Blaster 16, Sound Blaster AWE32 and Sound Blaster Pro",
                   "Sound Blaster"},
        OnePassKey{"window closing",
                   {select_entry("Select Controller Type"), enter},
                   SDL_SCANCODE_ESCAPE,
                   " Select Controller Type ( Mouse / Joystick / Keyboard )",
                   "Select Controller Type"}));
