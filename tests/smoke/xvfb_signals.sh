#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The real binary in a real X server: SIGTERM, SIGINT and SIGHUP each end it within a second,
# with the signal's own status, and a changed but unsaved binding leaves SETUP.INI as it was.
set -u
binary=$1
. "$(dirname "$0")/x_session.inc"

original='; kept as it is\r\n[Keyboard]\r\nMoveUp=72\r\n\r\n[Video]\r\ntxt_fullscreen=0\r\n'
mkdir -p "$data/Kyvane"

for signal in TERM INT HUP; do
  printf "$original" >"$data/Kyvane/SETUP.INI"
  # A background job of a script starts with SIGINT ignored; a user's program does not.
  start_app env --default-signal "$binary"
  # "Controller Config", "Keyboard", a capture for Up that takes A, accepted with F10: the
  # new binding is held in memory only. The program takes keys typed ahead (see
  # xvfb_type_ahead.sh), so they go at once; one pause lets it handle them before the signal.
  xdotool key --delay 1 Down Down Down Return Return Return a F10
  sleep 0.3
  kill -0 "$app" 2>/dev/null || { echo "the program ended before SIG$signal"; exit 1; }
  sent=$(date +%s%N)
  kill -s "$signal" "$app"
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.01; done
  elapsed=$(( ($(date +%s%N) - sent) / 1000000 ))
  if kill -0 "$app" 2>/dev/null; then
    echo "still running 1 s after SIG$signal"; exit 1
  fi
  wait "$app"; status=$?
  app=""
  expected=$(( 128 + $(kill -l "$signal") ))
  if [ "$status" -ne "$expected" ]; then
    echo "SIG$signal: expected status $expected, got $status"; cat "$data/out.txt"; exit 1
  fi
  expect_file "$original"
  left=$(ls -A "$data/Kyvane")
  if [ "$left" != "SETUP.INI" ]; then
    echo "SIG$signal left other files beside SETUP.INI: $left"; exit 1
  fi
  echo "SIG$signal ended the program in $elapsed ms; SETUP.INI unchanged"
done
