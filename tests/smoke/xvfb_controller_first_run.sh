#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The real binary in a real X server driven by a game controller alone: a preloaded library
# attaches a virtual controller and presses its buttons. A first run that aborts the
# controller type with B, chooses NONE twice with the D-pad and A, and saves with A writes the
# defaults file, the same bytes as the same keys write.
set -u
binary=$1
preload=${KYVANE_PAD_PRELOAD:-}
[ -f "$preload" ] || { echo "no virtual controller library given in KYVANE_PAD_PRELOAD"; exit 1; }
. "$(dirname "$0")/x_session.inc"
. "$(dirname "$0")/first_run_golden.inc"

down4="dpdown dpdown dpdown dpdown"
# An instrumented binary loads its sanitizer runtime after the preloaded library.
start_app env ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0" LD_PRELOAD="$preload" \
  KYVANE_PAD_PRESSES="b $down4 a $down4 dpdown a a" "$binary"
wait_app
expect_file "$golden"
echo "a first run by controller wrote the expected bytes"
