#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Tries the README's recipe for distribution packagers: a copy of the source tree gets the
# smallest debian/ folder a packager would write (dh with the cmake build system, the program
# in /usr/games, the tests on), dpkg-buildpackage builds and tests it as in a packager's
# chroot with only the build dependencies and no LANG, and lintian must find no error or
# warning.
# Usage: tools/check-dh-recipe.sh BUILD_FOLDER (a configured Linux build, for its copyright file)
set -u
build=$(realpath "$1")
source_tree=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/kyvane-setup
mkdir "$tree"
# The tracked and new files, without build folders or anything else the tree ignores; a tree
# that is no git checkout (an unpacked release) is taken whole but for its build output.
source_files() {
  if git -C "$source_tree" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source_tree" ls-files -co --exclude-standard -z
  else
    (cd "$source_tree" && find . -type f -not -path './build*' -not -path './dist/*' -print0)
  fi
}
source_files | (cd "$source_tree" && xargs -0 tar -cf - --no-recursion) | tar -xf - -C "$tree"

version=$(sed -n 's/^project(kyvane_setup VERSION \([0-9.]*\) .*/\1/p' "$tree/CMakeLists.txt")
maintainer=$(sed -n 's/^Upstream-Contact: //p' "$build/copyright")
mkdir -p "$tree/debian/source"
echo "3.0 (quilt)" >"$tree/debian/source/format"
cp "$build/copyright" "$tree/debian/copyright"
cat >"$tree/debian/changelog" <<EOF
kyvane-setup ($version-1) unstable; urgency=medium

  * Packaged with the upstream recipe.

 -- $maintainer  $(date -R)
EOF
cat >"$tree/debian/control" <<EOF
Source: kyvane-setup
Section: games
Priority: optional
Maintainer: $maintainer
Build-Depends: debhelper-compat (= 13), cmake, libsdl2-dev, libgtest-dev
Standards-Version: 4.6.2
Rules-Requires-Root: no

Package: kyvane-setup
Architecture: any
Depends: \${shlibs:Depends}, \${misc:Depends}
Description: setup utility of the game Kyvane
 Kyvane Setup chooses the sound-effects and music devices, the control type
 and the key, mouse-button and joystick-button bindings of Kyvane, an
 MS-DOS-era ship shooter, and keeps them in SETUP.INI, which the game reads.
EOF
printf '%s\n' '#!/usr/bin/make -f' 'export DEB_BUILD_MAINT_OPTIONS = hardening=+all' '%:' \
  '	dh $@ --buildsystem=cmake' 'override_dh_auto_configure:' \
  '	dh_auto_configure -- -DCMAKE_INSTALL_BINDIR=games -DBUILD_TESTING=ON' >"$tree/debian/rules"
chmod +x "$tree/debian/rules"

# The chroot's PATH: every program of this machine but the tools that only some checks use
# (an X server, xdotool, xprop, the desktop-file and AppStream validators, groff, Wine), so
# that the tests must skip those checks, not fail.
hidden=" Xvfb xvfb-run xauth xdotool xprop desktop-file-validate appstreamcli groff wine wine64 wineserver "
shim=$work/bin
mkdir "$shim"
for tool in /usr/local/sbin/* /usr/local/bin/* /usr/sbin/* /usr/bin/* /sbin/* /bin/*; do
  [ -e "$tool" ] || continue # an empty folder's unmatched pattern
  name=${tool##*/}
  [[ $hidden == *" $name "* ]] || [ -e "$shim/$name" ] || ln -s "$tool" "$shim/$name"
done
if ! (cd "$tree" && env -u LANG -u LC_ALL -u LANGUAGE PATH="$shim" \
  dpkg-buildpackage -b -us -uc -j"${JOBS:-6}" >"$work/build.log" 2>&1); then
  tail -n 30 "$work/build.log"
  echo "dpkg-buildpackage failed with the recipe"
  exit 1
fi
deb=$work/kyvane-setup_${version}-1_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "the recipe built no $deb"; ls "$work"; exit 1; }
status=0
contents=$(dpkg-deb -c "$deb")
grep -q ' \./usr/games/kyvane-setup$' <<<"$contents" || { echo "no /usr/games/kyvane-setup"; status=1; }
# A first upload to Debian closes the packager's ITP bug; this trial has none.
report=$(lintian --fail-on error,warning --display-info --pedantic \
  --suppress-tags initial-upload-closes-no-bugs "$deb" 2>&1) ||
  { echo "lintian fails the recipe's package"; status=1; }
grep -v '^running with root privileges' <<<"$report"
# The tests ran, and those that need a hidden tool said that they skipped.
grep -q '100% tests passed' "$work/build.log" || { echo "dh_auto_test ran no tests"; status=1; }
grep -q 'install_files .*Skipped' "$work/build.log" ||
  { echo "the install check did not skip without its validators"; status=1; }
[ "$status" -eq 0 ] && echo "dh \$@ --buildsystem=cmake built $(basename "$deb"), $(stat -c %s "$deb") bytes, lintian clean"
exit $status
