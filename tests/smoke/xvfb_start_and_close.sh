#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The real binary in a real X server: its window appears with the short title, takes keys, and
# closing it ends the process with status 0.
set -u
binary=$1
. "$(dirname "$0")/x_session.inc"
start_app "$binary"
# Escape closes windows one by one; the last one closing ends the program.
for _ in $(seq 10); do
  kill -0 "$app" 2>/dev/null || break
  xdotool key Escape
  sleep 0.3
done
wait_app
echo "window appeared, Escape ended the program with status 0"
