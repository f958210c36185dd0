// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// SDL objects behind the text screen, for the few callers that must see them (tests, capture).
#pragma once

#include "SDL.h"

SDL_Window *scr_get_window();
SDL_Renderer *scr_get_renderer();
// The 8-bit indexed surface; pixel values are palette indices (TextColor).
SDL_Surface *scr_get_surface();
