#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The font choice of the real .exe under Wine at the screen DPIs of 100, 125, 150 and 200 %
# scaling (the registry's LogPixels): below 144 DPI the 640 x 400 window of the normal font,
# from 144 on the large font's 1280 x 800. Each DPI gets a prefix of its own, one after another.
# Usage: wine_dpi_font.sh KYVANE_SETUP_EXE WINE_PREFIX
set -u
exe=$1
template=$2
. "$(dirname "$0")/wine_session.inc"
# Room for the large font's window, which Wine would otherwise fit to the screen.
xvfb_screen=1920x1200x24
. "$(dirname "$0")/x_session.inc"
trap '[ -n "${WINEPREFIX:-}" ] && "$server" -k 2>/dev/null; cleanup' EXIT
printf '#!/bin/sh\nexec env -u SDL_VIDEODRIVER -u TEXTSCREEN_FONT "%s" "%s"\n' "$wine" "$exe" >"$data/run-exe"
chmod +x "$data/run-exe"

status=0
for case in "96 640x400" "120 640x400" "144 1280x800" "192 1280x800"; do
  read -r dpi expected <<<"$case"
  export WINEPREFIX=$data/prefix-$dpi
  cp -a "$template" "$WINEPREFIX"
  # The unit tests write settings into the template's AppData meanwhile (a fullscreen choice
  # among them): each start here is a first run with no SETUP.INI.
  rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Kyvane
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
    { echo "cannot set LogPixels to $dpi"; exit 1; }
  start_app "$data/run-exe"
  # Under load Wine may show the window before it has its final size: give it a few seconds.
  for _ in $(seq 50); do
    size=$(xdotool getwindowgeometry "$window" 2>/dev/null | sed -n 's/^ *Geometry: //p')
    [ "$size" = "$expected" ] && break
    sleep 0.1
  done
  if [ "$size" = "$expected" ]; then
    echo "$dpi DPI: $size"
  else
    echo "$dpi DPI: window $size, expected $expected"; status=1
    for w in $(xdotool search --name . 2>/dev/null); do
      echo "  window $w '$(xdotool getwindowname "$w" 2>/dev/null)' $(xdotool getwindowgeometry "$w" 2>/dev/null | tr '\n' ' ')"
    done
  fi
  kill "$app" 2>/dev/null
  "$server" -k 2>/dev/null
  "$server" -w 2>/dev/null
  wait "$app" 2>/dev/null
  app=""
  rm -rf "$WINEPREFIX"
done
exit $status
