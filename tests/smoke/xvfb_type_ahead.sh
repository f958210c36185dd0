#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The real binary in a real X server, typed at fast: the keys of a first run sent 1 ms apart
# reach windows that have not been drawn yet, and must write the same file as slow typing.
set -u
binary=$1
. "$(dirname "$0")/x_session.inc"

. "$(dirname "$0")/first_run_golden.inc"

# The same keys as the slow first run: the keyboard, NONE as music and as sound FX device,
# then "Save Settings".
start_app "$binary"
xdotool key --delay 1 Escape Down Down Down Down Return Down Down Down Down Down Return Return
wait_app
expect_file "$golden"
echo "a first run typed ahead wrote the expected bytes"
