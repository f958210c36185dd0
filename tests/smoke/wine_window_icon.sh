#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The Windows program's window icon under Wine, as Wine hands it to X: the title bar's
# 16-pixel icon is the one drawn for 16 pixels (the frame's white outer line, only the
# picture's three colours), not the large picture scaled down.
# Usage: wine_window_icon.sh KYVANE_SETUP_EXE WINE_PREFIX
set -u
exe=$1
template=$2
command -v xprop >/dev/null || { echo "missing xprop"; exit 77; }
. "$(dirname "$0")/wine_session.inc"
. "$(dirname "$0")/x_session.inc"
export WINEPREFIX=$data/prefix
cp -a "$template" "$WINEPREFIX"
trap '"$server" -k 2>/dev/null; cleanup' EXIT
start_app "$wine" "$exe"

# _NET_WM_ICON is a list of images, each its width, height, then one ARGB value per pixel.
xprop -id "$window" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr ',' ' ' >"$data/icon.txt"
read -ra values <"$data/icon.txt"
navy=$((0xFF041440)) white=$((0xFFFFFFFF)) yellow=$((0xFFFFFF55))
sizes="" at=0
while [ $((at + 2)) -le ${#values[@]} ]; do
  width=${values[at]} height=${values[at + 1]}
  sizes="$sizes ${width}x$height"
  if [ "$width" = 16 ] && [ "$height" = 16 ]; then
    pixels=("${values[@]:at+2:256}")
    for pixel in "${pixels[@]}"; do
      case $pixel in "$navy" | "$white" | "$yellow") ;; *) echo "the 16-pixel icon has the colour $pixel: scaled, not drawn"; exit 1 ;; esac
    done
    [ "${pixels[0]}" = "$white" ] && [ "${pixels[255]}" = "$white" ] ||
      { echo "the 16-pixel icon has no frame line at its edge"; exit 1; }
    echo "the window's 16-pixel icon is the drawn one (icons:$sizes)"
    exit 0
  fi
  at=$((at + 2 + width * height))
done
echo "the window has no 16-pixel icon (icons:${sizes:- none})"
exit 1
