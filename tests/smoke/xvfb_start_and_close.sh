#!/usr/bin/env bash
# The real binary in a real X server: its window appears with the short title, takes keys, and
# closing it ends the process with status 0.
set -u
binary=$1
# 77 is CTest's skip code: a machine without an X server for tests (a build daemon) skips.
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
data=$(mktemp -d)
display_number=$(( 90 + RANDOM % 400 ))
Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$app" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$data"; }
trap cleanup EXIT
export DISPLAY=":$display_number"
# The X11 and D-Bus client libraries keep allocations until the process ends; leaks of our own
# code are checked by the unit tests under the dummy driver.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

XDG_DATA_HOME="$data" SDL_VIDEODRIVER=x11 "$binary" </dev/null >"$data/out.txt" 2>&1 &
app=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Kyvane Setup$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "no window titled 'Kyvane Setup' appeared"; cat "$data/out.txt"; exit 1
fi
sleep 0.5
# Escape closes windows one by one; the last one closing ends the program.
for _ in $(seq 10); do
  kill -0 "$app" 2>/dev/null || break
  xdotool key Escape
  sleep 0.3
done
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  echo "the program did not end after Escape"; exit 1
fi
wait "$app"; status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status"; cat "$data/out.txt"; exit 1
fi
echo "window appeared, Escape ended the program with status 0"
