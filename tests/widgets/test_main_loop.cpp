// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/widgets/test_window_helpers.h"

namespace {

// Records every key offered to a window and takes none, unless told to.
struct KeyLog {
    std::vector<KeyCode> keys;
    std::function<int(KeyCode)> take = [](KeyCode) { return 0; };
};

int log_key(Window *, KeyCode key, void *log_data) {
    auto *log = static_cast<KeyLog *>(log_data);
    log->keys.push_back(key);
    return log->take(key);
}

Window *logged_window(const char *title, KeyLog *log) {
    Window *window = ui_window_new(title);
    ui_window_set_key_listener(window, log_key, log);
    return window;
}

// Steps run one per main-loop pass, from the periodic callback after each wait.
struct Script {
    std::vector<std::function<void()>> steps;
    size_t next = 0;
};

void run_step(void *script_data) {
    auto *script = static_cast<Script *>(script_data);
    if (script->next < script->steps.size())
        script->steps[script->next++]();
    else if (Window *top = ui_desktop_top_window())
        ui_window_close(top); // out of steps: end the loop rather than hang
}

Uint32 push_x(Uint32, void *) {
    events::key(SDL_SCANCODE_X);
    return 0;
}

} // namespace

using MainLoop = WindowFixture;

TEST_F(MainLoop, ClosingTheTopWindowSendsKeysBelowAndTheLastCloseEndsTheLoop) {
    KeyLog lower_log, upper_log;
    Window *lower = logged_window("Lower", &lower_log);
    ui_window_set_position(lower, UI_ALIGN_LEFT, 0, 2, 2);
    Window *upper = logged_window("Upper", &upper_log);
    ui_window_set_position(upper, UI_ALIGN_LEFT, 0, 40, 10);
    Script script;
    std::string after_first_pass;
    script.steps = {
        [&] {
            after_first_pass = dump_screen_row(11);
            events::key(SDL_SCANCODE_F1); // the upper window does not take it
            events::key(SDL_SCANCODE_ESCAPE);
        },
        [&] { events::key(SDL_SCANCODE_A); },
        [&] { events::key(SDL_SCANCODE_ESCAPE); },
    };
    ui_desktop_set_periodic_callback(run_step, &script, 1);

    ui_desktop_main_loop();

    EXPECT_EQ(script.next, 3u);
    EXPECT_EQ(ui_desktop_window_count(), 0);
    EXPECT_EQ(upper_log.keys, (std::vector<KeyCode>{Key::F1, Key::Escape}));
    EXPECT_EQ(lower_log.keys, (std::vector<KeyCode>{'a', Key::Escape}));
    // The first pass drew the upper title bar; the last picture is the lower window alone.
    EXPECT_NE(after_first_pass.find("Upper"), std::string::npos);
    EXPECT_EQ(dump_screen_row(11).find("Upper"), std::string::npos);
    EXPECT_NE(dump_screen_row(3).find("Lower"), std::string::npos);
}

TEST_F(MainLoop, WindowCloseButtonClosesTheOnlyWindowAndEndsTheLoop) {
    ui_message_box("Done", "Settings saved.");
    events::quit();

    ui_desktop_main_loop();

    EXPECT_EQ(ui_desktop_window_count(), 0);
}

TEST_F(MainLoop, QuitDuringDispatchEndsThePassWithoutWaitingForInput) {
    KeyLog log;
    log.take = [](KeyCode key) {
        if (key == 'q') ui_desktop_quit();
        return 1;
    };
    logged_window("Menu", &log);
    events::key(SDL_SCANCODE_Q);
    // Should the loop wait after the quit, only this key ends the wait, and stays queued.
    const SDL_TimerID timer = SDL_AddTimer(3000, push_x, nullptr);

    ui_desktop_main_loop();

    SDL_RemoveTimer(timer);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 0);
    EXPECT_EQ(log.keys, std::vector<KeyCode>{'q'});
    EXPECT_EQ(ui_desktop_window_count(), 1);
}

using Dispatch = WindowFixture;

TEST_F(Dispatch, PointerMoveEndsTheDispatchBeforeTheNextKey) {
    KeyLog log;
    logged_window("Menu", &log);
    events::key(SDL_SCANCODE_A);
    events::mouse_move_to_cell(5, 5);
    events::key(SDL_SCANCODE_B);

    EXPECT_EQ(ui_desktop_dispatch_events(), Key::PointerMoved);
    EXPECT_EQ(log.keys, std::vector<KeyCode>{'a'});
    EXPECT_EQ(ui_desktop_dispatch_events(), Key::None);
    EXPECT_EQ(log.keys, (std::vector<KeyCode>{'a', 'b'}));
}

TEST_F(Dispatch, KeyAfterAWindowOpenedGoesToTheNewWindow) {
    static KeyLog opened_log;
    opened_log.keys.clear();
    KeyLog log;
    log.take = [](KeyCode key) {
        if (key != 'o') return 0;
        logged_window("Opened", &opened_log);
        return 1;
    };
    logged_window("Menu", &log);
    events::key(SDL_SCANCODE_O);
    events::key(SDL_SCANCODE_X);

    EXPECT_EQ(ui_desktop_dispatch_events(), Key::None);
    EXPECT_EQ(log.keys, std::vector<KeyCode>{'o'});
    EXPECT_EQ(opened_log.keys, std::vector<KeyCode>{'x'});
}

TEST_F(Dispatch, KeysWithoutAnyWindowAreDropped) {
    events::key(SDL_SCANCODE_A);
    events::key(SDL_SCANCODE_ESCAPE);

    EXPECT_EQ(ui_desktop_dispatch_events(), Key::None);
    EXPECT_EQ(SDL_PollEvent(nullptr), 0);
}

namespace {

int first_presses = 0, second_presses = 0;

// 'o' opens a window of two buttons that count their presses.
int open_two_buttons(Window *, KeyCode key, void *) {
    if (key != 'o') return 0;
    Window *window = ui_window_new("Two");
    Button *first = ui_button_new("First");
    Button *second = ui_button_new("Second");
    ui_signal_connect(first, "pressed", count_action_press, &first_presses);
    ui_signal_connect(second, "pressed", count_action_press, &second_presses);
    ui_table_add_many(window, {first, second});
    return 1;
}

} // namespace

TEST_F(Dispatch, KeysTypedAheadMeetANewWindowAsItsFirstDrawingLeavesIt) {
    first_presses = second_presses = 0;
    Window *opener = ui_window_new("Opener");
    ui_window_set_key_listener(opener, open_two_buttons, nullptr);
    ui_desktop_draw();
    events::key(SDL_SCANCODE_O);
    events::key(SDL_SCANCODE_DOWN);
    events::key(SDL_SCANCODE_RETURN);

    EXPECT_EQ(ui_desktop_dispatch_events(), Key::None);

    // As typed slowly: the first drawing selects "First", so DOWN reaches "Second".
    EXPECT_EQ(first_presses, 0);
    EXPECT_EQ(second_presses, 1);
}
