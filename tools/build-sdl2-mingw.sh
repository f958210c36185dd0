#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Builds SDL2 once as a static mingw-w64 library from Debian's own libsdl2 source package.
# Usage: tools/build-sdl2-mingw.sh BUILD_FOLDER TOOLCHAIN_FILE [SDL_SOURCE_FOLDER]
# The result, BUILD_FOLDER/sdl2/install, is kept: a later run finds it and does nothing.
# The source comes through a private apt configuration under BUILD_FOLDER, so the machine's
# sources lists stay untouched, unless an unpacked SDL2 source folder is given.
set -euo pipefail
build=$(realpath -m "$1")
toolchain=$(realpath "$2")
given_source=${3:-}
root=$build/sdl2
prefix=$root/install
[ -f "$root/done" ] && exit 0

# The deb-src entry is the repository from which the machine installs libsdl2-dev: the first
# line of the candidate's version table, as "500 URI SUITE/COMPONENT ARCH Packages".
candidate_repository() {
  apt-cache policy libsdl2-dev | awk '
    /^ +(\*\*\* )?[0-9]/ && !version { version = 1; next }
    version && $2 ~ /:\/\// { print $2, $3; exit }'
}

# fetch_source FOLDER: Debian's libsdl2 source, unpacked into FOLDER unless already there.
fetch_source() {
  local source_dir=$1 repository uri suite_component suite component apt_dir unpacked
  [ -f "$source_dir/CMakeLists.txt" ] && return
  repository=$(candidate_repository)
  # Package lists that were never fetched (or were cleaned) name no repository yet.
  if [ -z "$repository" ] && [ "$(id -u)" -eq 0 ]; then
    apt-get -qq update
    repository=$(candidate_repository)
  fi
  [ -n "$repository" ] || { echo "no Debian repository offers libsdl2-dev" >&2; exit 1; }
  read -r uri suite_component <<<"$repository"
  suite=${suite_component%%/*}
  component=${suite_component#*/}

  apt_dir=$root/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
  echo "deb-src $uri $suite $component" >"$apt_dir/sources.list"
  cat >"$apt_dir/apt.conf" <<CONF
Dir::Etc::sourcelist "$apt_dir/sources.list";
Dir::Etc::sourceparts "$apt_dir/sources.list.d";
Dir::State::lists "$apt_dir/lists";
Dir::Cache "$apt_dir/cache";
Debug::NoLocking "true";
APT::Sandbox::User "root";
CONF
  export APT_CONFIG=$apt_dir/apt.conf

  echo "Fetching libsdl2's source from $uri $suite $component"
  apt-get -qq update
  rm -rf "$root/fetch" && mkdir -p "$root/fetch"
  (cd "$root/fetch" && apt-get -qq source libsdl2 >/dev/null)
  unpacked=$(find "$root/fetch" -mindepth 1 -maxdepth 1 -type d -name 'libsdl2-*' | head -n 1)
  [ -n "$unpacked" ] || { echo "apt-get source gave no libsdl2 folder" >&2; exit 1; }
  rm -rf "$source_dir" && mv "$unpacked" "$source_dir"
}

if [ -n "$given_source" ]; then
  source_dir=$(realpath "$given_source")
  [ -f "$source_dir/CMakeLists.txt" ] || { echo "$given_source holds no SDL2 source" >&2; exit 1; }
else
  source_dir=$root/source
  fetch_source "$source_dir"
fi

echo "Building SDL2 for Windows (static) in $root/build"
cmake -S "$source_dir" -B "$root/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_UNINSTALL=ON >/dev/null
cmake --build "$root/build" -j "${JOBS:-4}" >/dev/null
cmake --install "$root/build" >/dev/null
touch "$root/done"
