#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The .exe as cmd.exe and a double-click start it, under Wine in an X server (Wine's consoles
# and message boxes need one): --help, --version and the start-up failure must show in the
# console it was started from, and the failure in a message box when there is no console.
# Usage: wine_console.sh CONSOLE_HOST_EXE KYVANE_SETUP_EXE WINE_PREFIX VERSION
set -u
host=$1
exe=$2
template=$3
version=$4
. "$(dirname "$0")/../smoke/wine_session.inc"
. "$(dirname "$0")/../smoke/x_session.inc"
export WINEPREFIX=$data/prefix
cp -a "$template" "$WINEPREFIX"
trap '"$server" -k 2>/dev/null; cleanup' EXIT

status=0
check() {
  local name=$1
  shift
  if timeout 60 "$wine" "$host" "$exe" "$@" >"$data/host.txt" 2>&1; then
    echo "$name: passed"
  else
    echo "$name: failed"; cat "$data/host.txt"; status=1
  fi
}
check "--version in the console" console --version "Kyvane Setup $version"
check "--help in the console" console --help "Usage: kyvane-setup [--help | --version | --list-controllers]"
check "the failure in the console" console - "Failed to initialise GUI"
# The folder only: the file's name takes the case of a file that the prefix may hold.
check "--path in the console" console --path 'AppData\Roaming\Kyvane\'
check "--list-midi in the console" console --list-midi "No MIDI outputs"
check "a refused option in the console" console --frobnicate 'Unknown option "--frobnicate"'
check "the failure in a box without a console" box "Failed to initialise GUI"
exit $status
