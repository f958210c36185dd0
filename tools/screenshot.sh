#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Refreshes docs/main-screen.png: the real program's main screen, taken under Xvfb from a
# normal start with a sample SETUP.INI. Usage: tools/screenshot.sh [BINARY]
set -eu
cd "$(dirname "$0")/.."
binary=${1:-build/kyvane-setup}
[ -x "$binary" ] || make build
missing=""
for tool in Xvfb:xvfb xdotool:xdotool xwd:x11-apps; do
  command -v "${tool%%:*}" >/dev/null || missing="$missing ${tool#*:}"
done
if [ -n "$missing" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "install:$missing" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi
. tests/smoke/x_session.inc
mkdir -p "$data/Kyvane"
printf '[Setup]\r\nControl=0\r\n\r\n[Music]\r\nCardType=8\r\nMidiPort=330\r\n\r\n[SoundFX]\r\nCardType=5\r\n' \
  >"$data/Kyvane/SETUP.INI"
TEXTSCREEN_FONT=normal start_app "$binary"
# The pointer off the window, so that no entry shows as hovered.
xdotool mousemove 1000 760
sleep 0.5
mkdir -p docs
xwd -silent -id "$window" | python3 tools/xwd_to_png.py >docs/main-screen.png
echo "wrote docs/main-screen.png"
