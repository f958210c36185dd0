// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The presentation of the surface in the window, for the screen's own update and shutdown.
#pragma once

// Whether blinking cells show their glyph now: the tick count divided by the blink period is
// odd.
bool scr_blink_shows_glyph_now();
// Copies the whole surface to the window and presents it. whole says that the update drew every
// cell, in the blink phase given, so that the window now shows exactly the buffer.
void scr_present_surface(bool whole, bool blink_shows_glyph);
// Drops the kept texture and what the window was known to show; before the renderer goes.
void scr_release_presentation();
