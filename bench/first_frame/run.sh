#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Time from process start to the first presented frame, and peak memory by then, of a normal
# start of the utility against the floor program, in one run under Xvfb.
# Usage: bench/first_frame/run.sh BUILD_DIR [RUNS]
set -eu
build=$1
runs=${2:-15}
# The smoke tests' X server; it also makes $data and removes it at the end.
. "$(dirname "$0")/../../tests/smoke/x_session.inc"
export SDL_VIDEODRIVER=x11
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
