// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// The additional features window: video, audio and controller options bound to their values.
#pragma once

struct Widget;

// Ignores both arguments.
void setup_additional_features(Widget *widget, void *user_data);
