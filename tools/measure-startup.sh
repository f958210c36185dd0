#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Start-up CPU time under Wine of kyvane-setup.exe against the floor program (an SDL window
# of 640 x 400 with one presented frame), in Xvfb, with a warm wineserver.
# Usage: tools/measure-startup.sh BUILD_WIN_FOLDER [RUNS]
# The utility starts normally (a SETUP.INI exists) and Escape ends it as soon as its window
# shows; waiting costs no CPU, so user + system time is the work of start, one frame and end.
set -eu
build=$(realpath "$1")
runs=${2:-5}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
work=$(mktemp -d)
bash "$(dirname "$0")/wine-prefix.sh" "$work/prefix" >/dev/null
export WINEPREFIX=$work/prefix WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winepulse.drv=d"
display_number=$(( 90 + RANDOM % 400 ))
Xvfb ":$display_number" -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap '"$server" -k 2>/dev/null; kill $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=":$display_number"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
"$server" -p
TIMEFORMAT='%U %S %R'

# One run of the floor warms the server and the desktop process; it is not counted.
"$wine" "$build/tools/startup_floor.exe"

floor() { { time "$wine" "$build/tools/startup_floor.exe"; } 2>&1; }

utility() {
  { time "$wine" "$build/kyvane-setup.exe" >/dev/null 2>&1; } 2>"$work/time" &
  local runner=$! window=""
  for _ in $(seq 300); do
    window=$(xdotool search --name '^Kyvane Setup$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.05
  done
  while kill -0 "$runner" 2>/dev/null; do
    xdotool windowfocus --sync "$window" 2>/dev/null && xdotool key Escape
    sleep 0.2
  done
  wait "$runner"
  cat "$work/time"
}

# A normal start: any settings file will do.
folder=$(dirname "$(find "$WINEPREFIX/drive_c/users" -maxdepth 3 -path '*/AppData/Roaming' | head -n 1)")
mkdir -p "$folder/Roaming/Kyvane"
printf '\r\n[Setup]\r\nControl=1\r\n' >"$folder/Roaming/Kyvane/SETUP.INI"

# Lines of "user system wall" in, the median and least CPU time (user + system) out.
report() {
  awk '{ print $1 + $2 }' | sort -n | awk -v name="$1" '{ cpu[NR] = $1 }
    END { printf "%-18s CPU (user+sys) median %.3f s, least %.3f s, over %d runs\n",
          name, cpu[int((NR + 1) / 2)], cpu[1], NR }'
}
for _ in $(seq "$runs"); do floor; done | report "floor program"
for _ in $(seq "$runs"); do utility; done | report "kyvane-setup.exe"
