#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# What a dock reads of the real window in an X server: its class, which the desktop entry's
# StartupWMClass names, and its icon, the 128-pixel font-drawn picture.
set -u
binary=$1
desktop_entry=$2
command -v xprop >/dev/null || { echo "missing xprop"; exit 77; }
. "$(dirname "$0")/x_session.inc"
start_app "$binary"

class=$(xprop -id "$window" WM_CLASS)
expected_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$expected_class" ] || { echo "the desktop entry has no StartupWMClass"; exit 1; }
if [ "$class" != "WM_CLASS(STRING) = \"$expected_class\", \"$expected_class\"" ]; then
  echo "window class: $class; the desktop entry expects $expected_class"; exit 1
fi

# _NET_WM_ICON is width, height, then one ARGB value per pixel.
xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr ',' '\n' |
  tr -d ' ' >"$data/icon.txt"
read -r width height < <(head -n 2 "$data/icon.txt" | tr '\n' ' ')
count=$(($(wc -l <"$data/icon.txt") - 2))
if [ "${width:-0}" != 128 ] || [ "${height:-0}" != 128 ] || [ "$count" != $((128 * 128)) ]; then
  echo "window icon: ${width:-none} x ${height:-none} with $count pixels, not 128 x 128"; exit 1
fi
# Navy ground (the corner), white frame and text, yellow first line: three opaque colours.
navy=$((0xFF041440)) white=$((0xFFFFFFFF)) yellow=$((0xFFFFFF55))
[ "$(sed -n 3p "$data/icon.txt")" = "$navy" ] || { echo "the icon's corner is not navy"; exit 1; }
colours=$(tail -n +3 "$data/icon.txt" | sort -u | tr '\n' ' ')
if [ "$colours" != "$(printf '%s\n' $navy $white $yellow | sort -u | tr '\n' ' ')" ]; then
  echo "the icon's colours are $colours"; exit 1
fi
echo "window class $expected_class as the desktop entry says; icon 128 x 128 in the picture's colours"
