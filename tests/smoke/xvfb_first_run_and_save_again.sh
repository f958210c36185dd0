#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The real binary in a real X server: a first run pressed through with the keyboard writes the
# defaults file, and a second start that saves again leaves the same bytes.
set -u
binary=$1
. "$(dirname "$0")/x_session.inc"

. "$(dirname "$0")/first_run_golden.inc"

# Abort in "Select Controller Type" (the keyboard), NONE as music and as sound FX device, then
# "Save Settings", which the main menu preselects on a first run.
start_app "$binary"
xdotool key --delay 150 Escape Down Down Down Down Return Down Down Down Down Down Return Return
wait_app
expect_file "$golden"

# A normal start: "Save Settings" is the sixth entry of the main menu.
start_app "$binary"
xdotool key --delay 150 Down Down Down Down Down Return
wait_app
expect_file "$golden"
echo "first run and second save wrote the expected bytes"
