// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Text dumps of the screen buffer for golden comparisons.
#pragma once

#include <string>
#include <vector>

// 25 rows of UTF-8 text (code page 437 mapped back to Unicode, glyph 0 shown as a blank),
// each row ending in "\n".
std::string dump_screen_text();
// Rows y0..y1-1, columns x0..x1-1 only, same form.
std::string dump_screen_text(int x0, int y0, int x1, int y1);
// One row of the text dump without its line end.
std::string dump_screen_row(int y);
// 25 rows of attributes, two hex digits per cell ("1F"), cells separated by nothing.
std::string dump_screen_attrs();
std::string dump_screen_attrs(int x0, int y0, int x1, int y1);
// Joins lines with "\n" after each, so tests can write expected screens as lists.
std::string screen_lines(const std::vector<std::string> &lines);
