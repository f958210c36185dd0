#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Time from process start to the first presented frame, and peak memory by then, of a normal
# start of the utility against the floor program, in one run under Xvfb.
# Usage: bench/first_frame/run.sh BUILD_DIR [RUNS]
set -eu
build=$1
runs=${2:-15}
data=$(mktemp -d)
display_number=$(( 500 + RANDOM % 400 ))
Xvfb ":$display_number" -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
export DISPLAY=":$display_number" SDL_VIDEODRIVER=x11
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -p "$data/Kyvane"
printf '[Setup]\r\nControl=0\r\n' >"$data/Kyvane/SETUP.INI"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {
  : >"$data/runs.txt"
  for _ in $(seq "$runs"); do
    FIRST_FRAME_T0=$(date +%s%N) XDG_DATA_HOME="$data" \
      LD_PRELOAD="$build/bench/libfirst_frame_probe.so" "$@" 2>&1 >/dev/null |
      grep '^first-frame' >>"$data/runs.txt" || true
  done
  echo "median $(cut -d' ' -f2 "$data/runs.txt" | median) ms," \
    "peak $(cut -d' ' -f4 "$data/runs.txt" | median) KiB ($(wc -l <"$data/runs.txt") runs)"
}

echo "utility: $(measure "$build/kyvane-setup")"
echo "floor:   $(measure "$build/bench/first_frame_floor")"
