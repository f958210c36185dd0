#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Without any display and with no video driver named, SDL would fall back to a driver without
# one: the utility must still say so and end with status -1 at once, writing nothing.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A login session has a runtime folder; without one the Wayland probe complains on stderr.
mkdir -m 700 "$data/run"

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$data/run" \
  XDG_DATA_HOME="$data" timeout 5 "$binary" 2>&1 </dev/null)
status=$?
if [ "$status" -eq 124 ]; then
  echo "still running after 5 s without a display"
  exit 1
fi
if [ "$status" -ne 255 ]; then
  echo "expected status 255 (-1), got $status; output: $output"
  exit 1
fi
if [ "$output" != "Failed to initialise GUI" ]; then
  echo "unexpected output: $output"
  exit 1
fi
if [ -e "$data/Kyvane/SETUP.INI" ]; then
  echo "a settings file was written although nothing was set"
  exit 1
fi
echo "no display: status 255 and the message, nothing written"
