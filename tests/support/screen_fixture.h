// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A text screen under the dummy video driver for screen tests, started fresh for every test.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screen/input.h"

// Sets (or with none, removes) an environment variable for one scope, then puts it back.
class ScopedEnv {
  public:
    ScopedEnv(const char *name, const char *value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

  private:
    std::string name_;
    std::optional<std::string> saved_;
};

// Starts the screen with the automatic font (TEXTSCREEN_FONT removed) and an empty queue;
// shuts it down after the test. Tests that need another start call restart().
class ScreenFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Shuts the screen down and starts it again with TEXTSCREEN_FONT set to font (or none)
    // and the given fullscreen request.
    void restart(const char *font, int fullscreen = 0);

  private:
    ScopedEnv font_{"TEXTSCREEN_FONT", nullptr};
};

// Every KeyCode that scr_get_key gives until the queue is empty.
inline std::vector<KeyCode> drain_keys() {
    std::vector<KeyCode> keys;
    for (KeyCode key = scr_get_key(); key != Key::None; key = scr_get_key())
        keys.push_back(key);
    return keys;
}
