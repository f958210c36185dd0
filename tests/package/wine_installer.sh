#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The NSIS installer under Wine, as a player or an administrator's script uses it: a silent
# install puts the program, its uninstaller, the Start-menu entry and the entry under
# installed programs in place, and the installed program answers --version; a second silent
# install updates it; the silent uninstall removes all of them (and the vendor's registry key)
# and leaves the player's SETUP.INI as it was. The entry gives the version, the size and the
# DWORD flags that hide Modify and Repair.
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
entry=$(sed -n "/^$(sed 's/[][\\.]/\\&/g' <<<"$uninstall_key")/,/^\$/p" "$WINEPREFIX/system.reg")
grep -qx "\"DisplayVersion\"=\"$version\"" <<<"$entry" ||
  fail "the installed programs' entry does not give version $version"
# Windows reads these two as DWORDs only; the size (in KiB) is the installed files'.
for flag in NoModify NoRepair; do
  grep -qx "\"$flag\"=dword:00000001" <<<"$entry" || fail "$flag is not the DWORD 1"
done
size=$(sed -n 's/^"EstimatedSize"=dword:\([0-9a-f]*\)$/\1/p' <<<"$entry")
files_kib=$(du -sk --apparent-size "$folder" | cut -f1)
[ -n "$size" ] && [ $((16#$size)) -ge $((files_kib / 2)) ] && [ $((16#$size)) -le $((files_kib * 2)) ] ||
  fail "EstimatedSize ${size:-missing} is not near the installed ${files_kib} KiB"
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
grep -q '^\[Software\\\\Kyvane' "$WINEPREFIX/system.reg" && fail "a Software\\Kyvane key stays"
cmp -s "$work/settings.before" "$settings" || fail "the uninstaller changed or removed SETUP.INI"
[ "$status" -eq 0 ] && echo "silent install and uninstall under Wine; SETUP.INI kept"
exit $status
