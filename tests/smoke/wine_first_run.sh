#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The Windows .exe under Wine in a real X server: a first run pressed through with the keyboard
# writes the defaults file into the Wine user's AppData\Roaming\Kyvane and ends with status 0.
# Usage: wine_first_run.sh KYVANE_SETUP_EXE WINE_PREFIX
set -u
exe=$1
template=$2
. "$(dirname "$0")/wine_session.inc"
. "$(dirname "$0")/x_session.inc"
. "$(dirname "$0")/first_run_golden.inc"

# A copy of the tests' prefix: a wineserver and a Wine desktop of their own on this X server,
# and an AppData folder without settings, so that the run is a first run. $data/Kyvane, where
# expect_file looks, is the game's folder in it.
export WINEPREFIX=$data/prefix
cp -a "$template" "$WINEPREFIX"
roaming=$(wine_roaming)
[ -n "$roaming" ] || { echo "the prefix has no AppData\\Roaming"; exit 1; }
rm -rf "$roaming/Kyvane"
ln -s "$roaming/Kyvane" "$data/Kyvane"
trap '"$server" -k 2>/dev/null; cleanup' EXIT

start_app "$wine" "$exe"
[ -d "$roaming/Kyvane" ] || { echo "no Kyvane folder in the Wine user's AppData\\Roaming"; exit 1; }

# Without a window manager Wine takes keys only into the window that has the X focus.
press() {
  for key in "$@"; do
    xdotool windowfocus --sync "$window" 2>/dev/null
    xdotool key "$key"
    sleep 0.3
  done
}
# Abort in "Select Controller Type" (the keyboard), NONE as music and as sound FX device, then
# "Save Settings", which the main menu preselects on a first run.
press Escape Down Down Down Down Return Down Down Down Down Down Return Return
wait_app
expect_file "$golden"
echo "first run under Wine wrote the expected bytes into AppData\\Roaming\\Kyvane, status 0"
