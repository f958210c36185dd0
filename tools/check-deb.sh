#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Checks the Debian package that `make deb` wrote: its name, its control fields, lintian with
# no error or warning (and no hardening tag), and the program unpacked into a temporary root
# answering --version.
# Usage: tools/check-deb.sh BUILD_FOLDER DIST_FOLDER
set -u
build=$1
dist=$2
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$dist/kyvane-setup_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no package $deb"; exit 1; }
status=0
fail() { echo "$*"; status=1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "Section is $(field Section), not games"
field Depends | grep -q 'libsdl2-2\.0-0 (>= ' || fail "Depends lacks libsdl2 from dpkg-shlibdeps: $(field Depends)"
field Maintainer | grep -q '^[^<]\+ <[^@> ]\+@[^> ]\+>$' || fail "Maintainer is no contact: $(field Maintainer)"
# The extended description: lines after the synopsis, each starting with a space.
[ "$(field Description | tail -n +2 | grep -c '^ ')" -ge 2 ] || fail "no extended description"

# Infos and pedantic tags are shown for the record; errors and warnings fail.
report=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) ||
  fail "lintian fails the package"
report=$(grep -v '^running with root privileges' <<<"$report")
[ -n "$report" ] && echo "$report"
if grep -q 'hardening-' <<<"$report"; then fail "the binary lacks hardening flags"; fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
program=$root/usr/games/kyvane-setup
[ -x "$program" ] || fail "the package has no /usr/games/kyvane-setup"
answer=$("$program" --version 2>&1) || fail "the unpacked program's --version failed: $answer"
[ "$answer" = "Kyvane Setup $version" ] || fail "the unpacked program answers: $answer"
for doc in copyright changelog.gz; do
  [ -f "$root/usr/share/doc/kyvane-setup/$doc" ] || fail "the package has no doc/kyvane-setup/$doc"
done
[ "$status" -eq 0 ] && echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, lintian clean, --version answers $version"
exit $status
