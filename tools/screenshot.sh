#!/usr/bin/env bash
# Refreshes docs/main-screen.png: the real program's main screen, taken under Xvfb from a
# normal start with a sample SETUP.INI. Usage: tools/screenshot.sh [BINARY]
set -eu
cd "$(dirname "$0")/.."
binary=${1:-build/kyvane-setup}
[ -x "$binary" ] || make build
missing=""
for tool in Xvfb:xvfb xdotool:xdotool xwd:x11-apps; do
  command -v "${tool%%:*}" >/dev/null || missing="$missing ${tool#*:}"
done
if [ -n "$missing" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "install:$missing" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi
data=$(mktemp -d)
display_number=$(( 500 + RANDOM % 400 ))
Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$data"' EXIT
export DISPLAY=":$display_number"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -p "$data/Kyvane"
printf '[Setup]\r\nControl=0\r\n\r\n[Music]\r\nCardType=8\r\nMidiPort=330\r\n\r\n[SoundFX]\r\nCardType=5\r\n' \
  >"$data/Kyvane/SETUP.INI"
XDG_DATA_HOME="$data" SDL_VIDEODRIVER=x11 TEXTSCREEN_FONT=normal "$binary" &
app=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Kyvane Setup$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared" >&2; exit 1; }
# Move the pointer off the window, so that no entry shows as hovered.
xdotool mousemove 1000 760
sleep 1
mkdir -p docs
xwd -silent -id "$window" | python3 tools/xwd_to_png.py >docs/main-screen.png
echo "wrote docs/main-screen.png"
