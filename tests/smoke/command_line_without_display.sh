#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The options of scripts in the real binary with no display at all and no video driver named,
# as in a package script or over ssh: they set, save, show and refuse without a window.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -m 700 "$data/run"

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$data/run" \
    XDG_DATA_HOME="$data" timeout 5 "$binary" "$@" </dev/null
}
fail() {
  echo "$1"
  exit 1
}

out=$(run --set music=general-midi --set music-midi-port=300 --set key.fire=A 2>"$data/err")
[ $? -eq 0 ] || fail "--set failed: $(cat "$data/err")"
[ "$out" = "Saved the settings to $data/Kyvane/SETUP.INI" ] || fail "unexpected summary: $out"
grep -q $'^MidiPort=300\r$' "$data/Kyvane/SETUP.INI" || fail "the MIDI port was not saved"
grep -q $'^Fire=30\r$' "$data/Kyvane/SETUP.INI" || fail "the key was not saved as its scan code"

out=$(run --show) || fail "--show failed"
printf '%s\n' "$out" | grep -qx "music-midi-port = 300" || fail "--show lacks the port: $out"
[ "$(printf '%s\n' "$out" | tail -n 1)" = "$data/Kyvane/SETUP.INI" ] || fail "--show lacks the path"

cp "$data/Kyvane/SETUP.INI" "$data/before"
err=$(run --set music=gravis 2>&1 >/dev/null)
status=$?
[ $status -eq 2 ] || fail "a refused value ended with status $status"
case $err in "Unknown value \"gravis\" for music; it takes "*) ;; *) fail "unexpected refusal: $err" ;; esac
cmp -s "$data/before" "$data/Kyvane/SETUP.INI" || fail "a refused command changed the file"

out=$(run --list-midi --quiet) || fail "--list-midi failed"
[ -n "$out" ] || fail "--list-midi printed nothing"
echo "command line without a display: set, show, refuse and list"
