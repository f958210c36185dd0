// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "tests/support/screen_fixture.h"

#include "SDL.h"
#include "screen/render.h"
#include "tests/support/event_script.h"

// Starts and stops the text screen around a test and puts changed environment variables back when
// their scope ends.
ScopedEnv::ScopedEnv(const char *name, const char *value) : name_(name) {
    // Copied at once, because changing the environment may invalidate the pointer from getenv.
    if (const char *old = std::getenv(name)) saved_ = old;
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (saved_)
        setenv(name_.c_str(), saved_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

void ScreenFixture::SetUp() {
    scr_set_fullscreen_flag(0);
    ASSERT_EQ(scr_init(), 1);
    events::flush();
    SDL_SetModState(KMOD_NONE);
}

void ScreenFixture::TearDown() {
    events::flush();
    SDL_SetModState(KMOD_NONE);
    scr_shutdown();
    scr_set_fullscreen_flag(0);
}

void ScreenFixture::restart(const char *font, int fullscreen) {
    scr_shutdown();
    // Lives until restart returns, so scr_init runs with this font setting and the earlier one is
    // then restored.
    ScopedEnv env("TEXTSCREEN_FONT", font);
    scr_set_fullscreen_flag(fullscreen);
    ASSERT_EQ(scr_init(), 1);
    events::flush();
}
