#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Runs a command (a test run) with a new, empty home folder and fails when the home folder is
# not empty afterwards: tests may write only inside their own temporary folders, never into
# the home folder of whoever runs them (Wine's menu entries, a preference folder, caches).
# The XDG folders are unset, so that their defaults lie in that home too.
# Usage: tools/home-guard.sh COMMAND [ARGUMENT...]
set -u
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
HOME=$home env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME "$@"
status=$?
left=$(cd "$home" && find . -mindepth 1 | sed 's|^\./||' | sort)
if [ -n "$left" ]; then
  echo "the tests wrote into the home folder:"
  head -n 20 <<<"$left"
  exit 1
fi
exit $status
