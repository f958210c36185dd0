#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Installs the Debian packages that the build needs, only those that are missing.
# Usage: tools/install-deps.sh run|test|windows|deb
set -eu

run_packages="build-essential cmake pkg-config libsdl2-dev"
# The Windows build needs mingw, dpkg-dev (apt-get source of libsdl2) and wine64; the
# Linux install files are checked with desktop-file-validate and appstreamcli.
# The Windows installer needs makensis (nsis).
windows_packages="g++-mingw-w64-x86-64 dpkg-dev wine64 nsis"
# `make deb`: dpkg-dev gives dpkg-buildflags and dpkg-shlibdeps, which CPack runs with file.
deb_packages="dpkg-dev file"
# The tests read the window back with xprop (x11-utils) and the .exe's resources with
# wrestool and icotool (icoutils), fail the save's system calls with strace, check the package
# with lintian and build the distribution recipe with debhelper and fakeroot. weston runs the
# program as a Wayland client.
test_packages="$run_packages libgtest-dev libgmock-dev googletest libbenchmark-dev clang libclang-rt-14-dev xvfb xauth xdotool x11-utils weston strace $windows_packages $deb_packages lintian debhelper fakeroot icoutils desktop-file-utils appstream groff-base"

case "${1:-run}" in
  run) wanted=$run_packages ;;
  test) wanted=$test_packages ;;
  windows) wanted="$run_packages $windows_packages" ;;
  deb) wanted="$run_packages $deb_packages" ;;
  *) echo "usage: $0 run|test|windows|deb" >&2; exit 2 ;;
esac

missing=""
for p in $wanted; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1; then
  sudo="sudo"
else
  echo "Missing packages:$missing; run this as root or install sudo." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing
