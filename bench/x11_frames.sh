#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The frame benchmarks under the x11 video driver, in an Xvfb of their own: a blinking cursor
# and frames in the main loop, each against its floor, and the long session's memory.
# Usage: bench/x11_frames.sh BUILD_DIR
set -eu
build=$1
xvfb_screen=1920x1080x24
. "$(dirname "$0")/../tests/smoke/x_session.inc"
export SDL_VIDEODRIVER=x11
"$build/bench/x11_frames"
# Growth does not depend on the display's refresh; without vsync the session takes a minute.
SDL_RENDER_VSYNC=0 "$build/bench/bench_memory"
