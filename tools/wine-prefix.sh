#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Makes the Wine prefix of the Windows tests when it is missing.
# Usage: tools/wine-prefix.sh PREFIX
# Wine's first start of a prefix takes seconds; every later start reuses it.
set -eu
prefix=$(realpath -m "$1")
[ -f "$prefix/system.reg" ] && exit 0
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
mkdir -p "$prefix"
echo "Creating the Wine prefix $prefix"
# No display: the prefix needs none. Mono and Gecko are not needed, so Wine does not ask; its
# menu builder stays off (it writes into the caller's home folder) and the locale is UTF-8,
# which Wine needs for non-ASCII file names.
env -u DISPLAY WINEPREFIX="$prefix" WINEDEBUG=-all LC_ALL=C.UTF-8 \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winepulse.drv=d" \
  "$wine" wineboot --init >/dev/null 2>&1
WINEPREFIX="$prefix" "$server" -w
[ -f "$prefix/system.reg" ] || { echo "wineboot made no prefix in $prefix" >&2; exit 1; }
