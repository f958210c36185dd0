#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The Windows program's resources read back as Explorer reads them: an icon at 16, 32, 48 and
# 256 pixels, the version in Properties, and one manifest that declares DPI awareness, the
# supported Windows versions and the UTF-8 code page. With "installer" the file is the
# installer, whose icon and manifest are the installer system's: only its version is checked.
# Usage: exe_resources.sh KYVANE_SETUP_EXE VERSION [installer]
set -u
exe=$1
version=$2
kind=${3:-program}
for tool in wrestool icotool iconv; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "$*"; status=1; }

if [ "$kind" = program ]; then
  wrestool -x -t14 "$exe" >"$work/icon.ico" 2>/dev/null
  sizes=$(icotool -l "$work/icon.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=32.*/\1x\2/p' | sort -n | tr '\n' ' ')
  [ "$sizes" = "16x16 32x32 48x48 256x256 " ] || fail "icon sizes (32-bit): ${sizes:-none}"
fi

wrestool -x --raw -t16 "$exe" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 2>/dev/null |
  tr -c '[:print:]' '\n' | grep -v '^.\?$' >"$work/version.txt"
for name in FileVersion ProductVersion; do
  grep -A1 -x "$name" "$work/version.txt" | tail -n 1 | grep -qx "$version" ||
    fail "$name is not $version: $(grep -A1 -x "$name" "$work/version.txt" | tail -n 1)"
done
grep -A1 -x ProductName "$work/version.txt" | tail -n 1 | grep -qx "Kyvane Setup" ||
  fail "the ProductName is not Kyvane Setup"
grep -A1 -x LegalCopyright "$work/version.txt" | tail -n 1 | grep -q "GPL-2.0-only" ||
  fail "the LegalCopyright does not name GPL-2.0-only"
# The fixed part (after its signature and structure version) holds the version as four
# numbers: 1.2.0 is 0x00010002 then 0x00000000.
IFS=. read -r major minor patch <<<"$version"
fixed=$(printf '%04x%04x%04x%04x' "$minor" "$major" 0 "$patch" | sed 's/\(..\)\(..\)/\2\1/g')
wrestool -x --raw -t16 "$exe" 2>/dev/null | od -An -tx1 -v | tr -d ' \n' | grep -q "bd04effe.\{8\}$fixed" ||
  fail "the fixed file version is not $version"

if [ "$kind" = installer ]; then
  [ "$status" -eq 0 ] && echo "installer version resource: $version, Kyvane Setup, GPL-2.0-only"
  exit $status
fi
[ "$(wrestool -l -t24 "$exe" 2>/dev/null | wc -l)" -eq 1 ] || fail "not exactly one manifest"
manifest=$(wrestool -x --raw -t24 "$exe" 2>/dev/null)
grep -q '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>' \
  <<<"$manifest" || fail "the manifest declares no DPI awareness"
grep -q '<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>' \
  <<<"$manifest" || fail "the manifest does not ask for the UTF-8 code page"
# Windows 10 and 11 share one id; without it Windows 10 treats the program as written for 8.
grep -q '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' <<<"$manifest" ||
  fail "the manifest does not name Windows 10 and 11"
[ "$status" -eq 0 ] && echo "icon 16/32/48/256, version $version, manifest with DPI awareness and UTF-8"
exit $status
