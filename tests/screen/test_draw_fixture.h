// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A started screen with the drawing state of a fresh process: cursor (0, 0), light grey on
// black, and only the base clip area.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "screen/draw.h"
#include "screen/render.h"
#include "tests/support/screen_dump.h"
#include "tests/support/screen_fixture.h"

class DrawTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        reset_drawing_state();
    }
    void TearDown() override {
        reset_drawing_state();
        ScreenFixture::TearDown();
    }

    static void reset_drawing_state() {
        while (scr_current_clip_area()->next)
            scr_pop_clip_area();
        scr_init_clip_area();
        scr_goto(0, 0);
        scr_set_fg(Color::LightGrey);
        scr_set_bg(Color::Black, 0);
    }

    // Every cell becomes the glyph in light grey on black, so untouched cells show in dumps.
    static void fill_screen(uint8_t glyph) {
        for (int i = 0; i < SCR_CELLS; ++i)
            scr_get_buffer()[i] = {glyph, 0x07};
    }

    static ScreenCell cell(int x, int y) { return scr_get_buffer()[y * SCR_COLUMNS + x]; }

    // The attribute dump that rows of key letters stand for, each letter naming one attribute.
    static std::string attrs(const std::vector<std::string> &rows,
                             std::initializer_list<std::pair<char, int>> key) {
        std::string out;
        for (const std::string &row : rows) {
            for (char c : row) {
                int attribute = -1;
                for (const auto &[letter, value] : key)
                    if (letter == c) attribute = value;
                char hex[4];
                std::snprintf(hex, sizeof hex, "%02X", attribute & 0xFF);
                out += attribute < 0 ? std::string("??") : std::string(hex);
            }
            out += '\n';
        }
        return out;
    }

    static std::pair<int, int> cursor() {
        int x, y;
        scr_get_cursor(&x, &y);
        return {x, y};
    }
};
