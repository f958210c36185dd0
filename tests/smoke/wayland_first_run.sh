#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The real binary as a native Wayland client: weston with its X11 back end inside the test's
# Xvfb, DISPLAY unset for the program. Its window appears with the desktop entry's id as its
# app_id, keys typed into weston's window reach it, and a first run writes the defaults file.
set -u
binary=$1
desktop_entry=$2
command -v weston >/dev/null || { echo "missing weston"; exit 77; }
. "$(dirname "$0")/x_session.inc"
. "$(dirname "$0")/first_run_golden.inc"

expected_id=$(basename "$desktop_entry" .desktop)
runtime="$data/runtime"
mkdir -m 700 "$runtime"
weston_log="$data/weston.txt"
XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so --socket=wayland-test --width=800 \
  --height=600 --idle-time=0 --use-pixman >"$weston_log" 2>&1 &
weston=$!
trap 'kill "$weston" 2>/dev/null; cleanup' EXIT
for _ in $(seq 100); do [ -S "$runtime/wayland-test" ] && break; sleep 0.1; done
[ -S "$runtime/wayland-test" ] || { echo "weston did not start"; cat "$weston_log"; exit 1; }

# WAYLAND_DEBUG shows the requests the program sends: its app_id and its title.
log="$data/out.txt"
env -u DISPLAY -u SDL_VIDEODRIVER -u SDL_VIDEO_WAYLAND_WMCLASS -u SDL_VIDEO_X11_WMCLASS \
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test WAYLAND_DEBUG=1 XDG_DATA_HOME="$data" \
  "$binary" </dev/null >"$log" 2>&1 &
app=$!
for _ in $(seq 100); do
  grep -q 'set_title("Kyvane Setup")' "$log" && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
grep -q 'set_title("Kyvane Setup")' "$log" ||
  { echo "no Wayland window titled 'Kyvane Setup' appeared"; grep -v '^\[' "$log" | head; exit 1; }
grep -q 'xdg_toplevel@[0-9]*\.set_app_id' "$log" || { echo "the program set no app_id"; exit 1; }
app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$log" | tail -n 1)
[ "$app_id" = "$expected_id" ] || { echo "app_id '$app_id', not '$expected_id'"; exit 1; }
sleep 0.5

# Weston's own window has the X focus; it hands the keys to its focused client. The keys are
# those of the X11 first run: Abort (the keyboard), NONE twice, then Save Settings.
xdotool key --delay 150 Escape Down Down Down Down Return Down Down Down Down Down Return Return
wait_app
expect_file "$golden"
echo "a native Wayland window with app_id $app_id took the keys and wrote the expected bytes"
