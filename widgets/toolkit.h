// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Everything of the widget toolkit that the application uses.
#pragma once

#include "widgets/button.h"
#include "widgets/checkbox.h"
#include "widgets/conditional.h"
#include "widgets/desktop.h"
#include "widgets/entry_field.h"
#include "widgets/key_action.h"
#include "widgets/label.h"
#include "widgets/message_box.h"
#include "widgets/separator.h"
#include "widgets/spacer.h"
#include "widgets/table.h"
#include "widgets/widget.h"
#include "widgets/window.h"
