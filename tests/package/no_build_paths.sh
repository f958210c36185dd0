#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# A binary that names neither the source nor the build folder is the same from any two
# folders: the compiler's path maps must cover assertions, file names and debug info.
# Usage: no_build_paths.sh BINARY SOURCE_FOLDER BUILD_FOLDER
set -u
binary=$1
for folder in "$2" "$3"; do
  if grep -qaF -- "$folder" "$binary"; then
    echo "$binary names $folder:"
    strings -a "$binary" | grep -F -- "$folder" | head -n 5
    exit 1
  fi
done
echo "$(basename "$binary") names neither $2 nor $3"
