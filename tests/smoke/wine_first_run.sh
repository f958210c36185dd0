#!/usr/bin/env bash
# The Windows .exe under Wine in a real X server: a first run makes the game's folder in the
# Wine user's AppData\Roaming, and Escape, window after window, ends it with status 0.
# Usage: wine_first_run.sh KYVANE_SETUP_EXE WINE_PREFIX
set -u
exe=$1
template=$2
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
for tool in Xvfb xdotool "$wine" "$server"; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
[ -f "$template/system.reg" ] || { echo "no Wine prefix at $template"; exit 1; }

# A copy of the tests' prefix: a wineserver and a Wine desktop of its own on this X server,
# and an AppData folder without settings, so that the run is a first run.
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cp -a "$template" "$WINEPREFIX"
rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Kyvane
display_number=$(( 90 + RANDOM % 400 ))
Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  "$server" -k 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=":$display_number"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$wine" "$exe" </dev/null >"$work/out.txt" 2>&1 &
app=$!
window=""
for _ in $(seq 300); do
  window=$(xdotool search --name '^Kyvane Setup$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "no window titled 'Kyvane Setup' appeared"; cat "$work/out.txt"; exit 1
fi
folder=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/Kyvane' -type d | head -n 1)
if [ -z "$folder" ]; then
  echo "no Kyvane folder in the Wine user's AppData\\Roaming"; exit 1
fi
sleep 0.5

# Without a window manager Wine takes keys only into the window that has the X focus.
press() {
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key "$1"
  sleep 0.5
}
for _ in $(seq 10); do
  kill -0 "$app" 2>/dev/null || break
  press Escape
done
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  echo "the program did not end after Escape"; exit 1
fi
wait "$app"; status=$?
app=""
if [ "$status" -ne 0 ]; then
  echo "exit status $status"; cat "$work/out.txt"; exit 1
fi
if [ -e "$folder/SETUP.INI" ]; then
  echo "leaving the first run with Escape wrote a settings file"; exit 1
fi
echo "window appeared, AppData\\Roaming\\Kyvane made, Escape ended the program with status 0"
