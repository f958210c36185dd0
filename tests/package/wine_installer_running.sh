#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The installer and the uninstaller while the installed program runs, under Wine in Xvfb: a
# silent update and a silent uninstall end with a non-zero status and leave the files and the
# registry as they were; interactively the installer asks to close Kyvane Setup, and Retry
# after it was closed goes on to the upgrade prompt, which names both versions.
# Usage: wine_installer_running.sh INSTALLER_EXE WINE_PREFIX VERSION
set -u
installer=$1
template=$2
version=$3
. "$(dirname "$0")/../smoke/wine_session.inc"
. "$(dirname "$0")/../smoke/x_session.inc"
[ -f "$installer" ] || { echo "no installer at $installer"; exit 1; }
export WINEPREFIX=$data/prefix
cp -a "$template" "$WINEPREFIX"
installer_pid=""
trap '[ -n "$installer_pid" ] && kill "$installer_pid" 2>/dev/null; "$server" -k 2>/dev/null; cleanup' EXIT
status=0
fail() { echo "$*"; status=1; }

folder="$WINEPREFIX/drive_c/Program Files/Kyvane Setup"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kyvane Setup"
"$wine" "$installer" /S >"$data/install.log" 2>&1 || { echo "the first install failed"; exit 1; }
"$server" -w

# What an install puts in place: its files with their contents, and the registry keys of the
# program and its vendor, read from the running wineserver (system.reg is written only later).
# Equal snapshots: nothing changed.
snapshot() {
  (cd "$folder" && find . "$menu" -type f -print0 | sort -z | xargs -0 sha256sum)
  for key in 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kyvane Setup' 'HKLM\Software\Kyvane'; do
    "$wine" reg query "$key" /s 2>&1 | tr -d '\r'
  done
}
snapshot >"$data/before"
grep -q 'DisplayVersion *REG_SZ' "$data/before" || { echo "no registry entry after the first install"; exit 1; }
unchanged() { snapshot | cmp -s "$data/before" - || fail "$1 changed the installation: $(snapshot | diff "$data/before" - | head -n 6)"; }

start_app "$wine" 'C:\Program Files\Kyvane Setup\kyvane-setup.exe'

timeout 120 "$wine" "$installer" /S >"$data/update.log" 2>&1
update_status=$?
[ "$update_status" -ne 0 ] || fail "the silent update over the running program reported success"
[ "$update_status" -eq 124 ] && fail "the silent update did not end"
unchanged "the silent update"
# _?= keeps the uninstaller where it is, so that its status is its own. It takes a path
# without spaces only (Wine would quote the argument), so the folder is also drive K:.
ln -s "$folder" "$WINEPREFIX/dosdevices/k:"
timeout 120 "$wine" 'K:\Uninstall.exe' /S '_?=K:\' >"$data/uninstall.log" 2>&1 &&
  fail "the silent uninstall of the running program reported success"
unchanged "the silent uninstall"

# wait_for_box TEXT: waits up to 30 s for a message box with TEXT (Wine's msgbox trace) and
# gives its window in $box.
wait_for_box() {
  box=""
  for _ in $(seq 300); do
    if grep -aqF -- "$1" "$data/interactive.log"; then
      box=$(xdotool search --name '^Kyvane Setup$' 2>/dev/null | grep -vx "$window" | tail -n 1)
      [ -n "$box" ] && return 0
    fi
    kill -0 "$installer_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "no message box saying: $1"
  grep -a 'MSGBOX_OnInit' "$data/interactive.log"
  exit 1
}
press_in_box() { xdotool windowfocus --sync "$box" 2>/dev/null; xdotool key "$1"; }

WINEDEBUG=-all,+msgbox "$wine" "$installer" >"$data/interactive.log" 2>&1 &
installer_pid=$!
wait_for_box 'L"Kyvane Setup is running. Close it, then choose Retry.'
kill "$app"
wait "$app" 2>/dev/null
app=""
window=none
press_in_box Return
wait_for_box "L\"Kyvane Setup $version is installed. Replace it with version $version?"
press_in_box Escape
wait "$installer_pid"
cancel_status=$?
installer_pid=""
[ "$cancel_status" -ne 0 ] || fail "Cancel in the upgrade prompt ended with status 0"
"$server" -w
unchanged "the cancelled interactive update"

[ "$status" -eq 0 ] && echo "while the program ran: silent update (status $update_status) and uninstall refused, nothing changed; the close prompt's Retry led to the upgrade prompt of $version"
exit $status
