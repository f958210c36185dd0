#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The frame benchmarks under the x11 video driver, in an Xvfb of their own: a blinking cursor
# and frames in the main loop, each against its floor, and the long session's memory.
# Usage: bench/x11_frames.sh BUILD_DIR
set -eu
build=$1
display_number=$(( 500 + RANDOM % 400 ))
Xvfb ":$display_number" -noreset -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=":$display_number" SDL_VIDEODRIVER=x11
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
"$build/bench/x11_frames"
# Growth does not depend on the display's refresh; without vsync the session takes a minute.
SDL_RENDER_VSYNC=0 "$build/bench/bench_memory"
