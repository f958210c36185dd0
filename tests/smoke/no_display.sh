#!/usr/bin/env bash
# Without any display the utility must say so and end with status -1, writing nothing.
set -u
binary=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

output=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 XDG_DATA_HOME="$data" "$binary" 2>&1 </dev/null)
status=$?
if [ "$status" -ne 255 ]; then
  echo "expected status 255 (-1), got $status; output: $output"
  exit 1
fi
if [ "$output" != "Failed to initialise GUI" ]; then
  echo "unexpected output: $output"
  exit 1
fi
if [ -e "$data/Kyvane/SETUP.INI" ]; then
  echo "a settings file was written although nothing was set"
  exit 1
fi
echo "no display: status 255 and the message, nothing written"
