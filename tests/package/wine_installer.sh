#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The NSIS installer under Wine, as a player or an administrator's script uses it: a silent
# install puts the program, its uninstaller, the Start-menu entry and the entry under
# installed programs in place, and the installed program answers --version; a second silent
# install updates it; the silent uninstall removes all of them and leaves the player's SETUP.INI as it was.
# Usage: wine_installer.sh INSTALLER_EXE WINE_PREFIX VERSION
set -u
installer=$1
template=$2
version=$3
. "$(dirname "$0")/../smoke/wine_session.inc"
[ -f "$installer" ] || { echo "no installer at $installer"; exit 1; }

work=$(mktemp -d)
export WINEPREFIX=$work/prefix
trap '"$server" -k 2>/dev/null; rm -rf "$work"' EXIT
cp -a "$template" "$WINEPREFIX"
unset DISPLAY
status=0
fail() { echo "$*"; status=1; }

folder="$WINEPREFIX/drive_c/Program Files/Kyvane Setup"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kyvane Setup/Kyvane Setup.lnk"
roaming=$(wine_roaming)
settings=$roaming/Kyvane/SETUP.INI
mkdir -p "$roaming/Kyvane"
printf '[Music]\r\nMusic Card=6\r\n' >"$settings"
cp "$settings" "$work/settings.before"
# The key as system.reg writes it, backslashes doubled; compared as a fixed string.
uninstall_key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kyvane Setup]'

# wineserver -w waits for every process of the prefix, so the registry is on disk afterwards.
"$wine" "$installer" /S >"$work/install.log" 2>&1 || fail "the silent install failed: $(cat "$work/install.log")"
"$server" -w
for file in "$folder/kyvane-setup.exe" "$folder/Uninstall.exe" "$folder/README.txt" "$shortcut"; do
  [ -f "$file" ] || fail "not installed: ${file#"$WINEPREFIX/"}"
done
# The shortcut's target path, kept in the ANSI code page (Wine) or in UTF-16.
target='C:\Program Files\Kyvane Setup\kyvane-setup.exe'
{ strings "$shortcut"; strings -el "$shortcut"; } | grep -qixF -- "$target" ||
  fail "the Start-menu entry does not start $target"
grep -qF -- "$uninstall_key" "$WINEPREFIX/system.reg" || fail "no entry under installed programs"
grep -F -A12 -- "$uninstall_key" "$WINEPREFIX/system.reg" | grep -qx "\"DisplayVersion\"=\"$version\"" ||
  fail "the installed programs' entry does not give version $version"
answer=$("$wine" 'C:\Program Files\Kyvane Setup\kyvane-setup.exe' --version 2>&1 | tr -d '\r')
[ "$answer" = "Kyvane Setup $version" ] || fail "the installed program answers: $answer"

# An update: a second silent install over the first asks nothing (the old version's
# uninstaller runs first) and leaves the program in place.
timeout 120 "$wine" "$installer" /S >"$work/update.log" 2>&1 || fail "the silent update failed: $(cat "$work/update.log")"
"$server" -w
[ -f "$folder/kyvane-setup.exe" ] || fail "no program after the update"

# The uninstaller copies itself away and returns at once; wineserver -w waits for the copy.
"$wine" 'C:\Program Files\Kyvane Setup\Uninstall.exe' /S >"$work/uninstall.log" 2>&1 ||
  fail "the silent uninstall failed: $(cat "$work/uninstall.log")"
"$server" -w
for gone in "$folder" "$shortcut" "$(dirname "$shortcut")"; do
  [ -e "$gone" ] && fail "left after uninstalling: ${gone#"$WINEPREFIX/"}"
done
grep -qF -- "$uninstall_key" "$WINEPREFIX/system.reg" && fail "the installed programs' entry stays"
cmp -s "$work/settings.before" "$settings" || fail "the uninstaller changed or removed SETUP.INI"
[ "$status" -eq 0 ] && echo "silent install and uninstall under Wine; SETUP.INI kept"
exit $status
