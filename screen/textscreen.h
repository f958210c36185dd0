// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Everything of the text screen that widgets and the application use; no SDL here.
#pragma once

#include "screen/draw.h"
#include "screen/input.h"
#include "screen/render.h"
#include "screen/strings.h"
#include "screen/types.h"
#include "screen/utf8.h"
