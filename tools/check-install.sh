#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Installs a Linux build into a temporary prefix and checks what a desktop and a distribution
# need of it: the program, a valid desktop entry and AppStream metainfo, the icons at every
# size, the man page and the documentation folder. The paths are the build's GNUInstallDirs
# ones, so a build with CMAKE_INSTALL_BINDIR=games is checked where it installs.
# A check whose tool the machine lacks (a packager's chroot with only the build dependencies)
# is left out; when nothing else failed, the status is then 77, CTest's skip code.
# Usage: tools/check-install.sh BUILD_FOLDER
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
status=0
fail() { echo "$*"; status=1; }
missing=""
# have TOOL: whether TOOL is there; if not, it is noted for the skip.
have() { command -v "$1" >/dev/null && return 0; missing="$missing $1"; return 1; }

# The build's GNUInstallDirs paths, below the prefix unless absolute.
. "$build/install-dirs.sh"
below_prefix() { case $1 in /*) echo "$prefix$1" ;; *) echo "$prefix/$1" ;; esac; }
bindir=$(below_prefix "$bindir")
datadir=$(below_prefix "$datadir")
mandir=$(below_prefix "$mandir")
docdir=$(below_prefix "$docdir")

id=org.kyvane.Setup
program=$bindir/kyvane-setup
desktop=$datadir/applications/$id.desktop
metainfo=$datadir/metainfo/$id.metainfo.xml
icons=$datadir/icons/hicolor
man=$mandir/man6/kyvane-setup.6.gz
files=("$program" "$desktop" "$metainfo" "$man" "$icons/scalable/apps/$id.svg"
  "$docdir/copyright" "$docdir/changelog.gz")
for size in 16 32 48 64 128 256; do files+=("$icons/${size}x$size/apps/$id.png"); done
for file in "${files[@]}"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
[ "$status" -eq 0 ] || exit 1
# The players' README, not the developers' one; beside the copyright file, documentation over
# 4 kB is compressed, as Debian policy asks.
compgen -G "$docdir/README*" >/dev/null || fail "no README in the documentation folder"
[ -e "$docdir/README.md" ] && fail "the developers' README.md is installed"
for doc in "$docdir"/*; do
  case $doc in *.gz | */copyright) continue ;; esac
  [ "$(stat -c %s "$doc")" -le 4096 ] || fail "not compressed, over 4 kB: ${doc#"$prefix"/}"
done
zgrep -qs "SETUP.INI" "$docdir"/README* || fail "the README does not say where the settings live"

if have desktop-file-validate; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
fi
# Only pedantic hints may remain (the upper-case letter of the id is one).
if have appstreamcli; then
  appstreamcli validate --no-net --strict "$metainfo" >/dev/null ||
    fail "appstreamcli rejects the metainfo: $(appstreamcli validate --no-net "$metainfo")"
fi
grep -qx "Exec=kyvane-setup" "$desktop" || fail "the desktop entry does not start kyvane-setup"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
# Docks match a window to its entry by the window's class, which is the program file's name.
grep -qx "StartupWMClass=$(basename "$program")" "$desktop" ||
  fail "the desktop entry's StartupWMClass is not the window class $(basename "$program")"

# Each theme size holds a PNG of exactly that size.
for size in 16 32 48 64 128 256; do
  png=$icons/${size}x$size/apps/$id.png
  header=$(head -c 24 "$png" | od -An -tx1 | tr -d ' \n')
  expected=$(printf '89504e470d0a1a0a0000000d49484452%08x%08x' "$size" "$size")
  [ "$header" = "$expected" ] || fail "hicolor/${size}x$size holds no $size x $size PNG"
done
grep -q '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">' \
  "$icons/scalable/apps/$id.svg" || fail "the scalable icon is no 128-unit SVG"

if have groff; then
  warnings=$(zcat "$man" | groff -man -z -ww 2>&1) || fail "groff fails on the man page"
  [ -z "$warnings" ] || fail "man page warnings: $warnings"
fi
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$docdir/copyright" || fail "the copyright file is not in the machine-readable format"
# One licence for the program as a whole: the copyright file's header stanza (before the first
# blank line) and the metainfo agree on version 2 only.
sed '/^$/q' "$docdir/copyright" | grep -qx "License: GPL-2" ||
  fail "the copyright file's header does not name GPL-2 for the whole program"
grep -q "<project_license>GPL-2.0-only</project_license>" "$metainfo" ||
  fail "the metainfo names another licence than GPL-2.0-only"

# The metainfo's release and the changelog's latest entry are the program's own version.
version=$("$program" --version) || fail "kyvane-setup --version failed"
version=${version#Kyvane Setup }
grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "the metainfo has no release of the installed version ($version)"
changelog_version=$(zcat "$docdir/changelog.gz" | sed -n '1s/^kyvane-setup (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's latest entry is $changelog_version, the program $version"
[ "$status" -eq 0 ] || exit 1
if [ -n "$missing" ]; then
  echo "skipped the checks that need:$missing (the others passed)"
  exit 77
fi
echo "installed in ${bindir#"$prefix"/}: program, desktop entry, metainfo, icons, man page and documentation valid"
