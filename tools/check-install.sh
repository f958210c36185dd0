#!/usr/bin/env bash
# Installs a Linux build into a temporary prefix and checks what a desktop needs of it: the
# program, a valid desktop entry and AppStream metainfo, the icon and the man page.
# Usage: tools/check-install.sh BUILD_FOLDER
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
status=0
fail() { echo "$*"; status=1; }

id=org.kyvane.Setup
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/128x128/apps/$id.png
man=$prefix/share/man/man6/kyvane-setup.6
for file in "$prefix/bin/kyvane-setup" "$desktop" "$metainfo" "$icon" "$man"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
[ "$status" -eq 0 ] || exit 1

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
# Only pedantic hints may remain (the upper-case letter of the id is one).
appstreamcli validate --no-net --strict "$metainfo" >/dev/null ||
  fail "appstreamcli rejects the metainfo: $(appstreamcli validate --no-net "$metainfo")"
grep -qx "Exec=kyvane-setup" "$desktop" || fail "the desktop entry does not start kyvane-setup"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "the icon is no PNG"
warnings=$(groff -man -z -ww "$man" 2>&1) || fail "groff fails on the man page"
[ -z "$warnings" ] || fail "man page warnings: $warnings"

# The metainfo's release is the program's own version.
version=$("$prefix/bin/kyvane-setup" --version) || fail "kyvane-setup --version failed"
grep -q "<release version=\"${version#Kyvane Setup }\"" "$metainfo" ||
  fail "the metainfo has no release of the installed version ($version)"
[ "$status" -eq 0 ] && echo "installed: program, desktop entry, metainfo, icon and man page valid"
exit $status
