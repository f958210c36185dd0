#!/usr/bin/env bash
# The real binary in a real X server: one key binding changed in the keyboard window, accepted
# with F10 and saved; SETUP.INI must then hold exactly the old bytes with that one scan code.
set -u
binary=$1
for tool in Xvfb xdotool cmp; do
  command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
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

# A file as a first-run save leaves it, with the Keyboard section's MoveUp as given.
settings_file() {
  printf '\r\n[Setup]\r\nDetail=1\r\nControl=0\r\nHaptic=1\r\njoy_ipt_MenuNew=0\r\nsys_midi=0\r\n'
  printf 'winmm_mpu_device=0\r\ncore_dls_synth=1\r\ncore_midi_port=0\r\n'
  printf 'alsa_output_client=128\r\nalsa_output_port=0\r\nSoundFont=SoundFont.sf2\r\n'
  printf '\r\n[Music]\r\nVolume=85\r\nCardType=0\r\n'
  printf '\r\n[SoundFX]\r\nVolume=85\r\nCardType=0\r\nChannels=4\r\n'
  printf '\r\n[Keyboard]\r\nMoveUp=%s\r\nMoveDn=80\r\nMoveLeft=75\r\nMoveRight=77\r\n' "$1"
  printf 'Fire=29\r\nFireSp=56\r\nChangeSp=57\r\nMegaFire=54\r\n'
  printf '\r\n[Mouse]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\n'
  printf '\r\n[JoyStick]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\nMegaFire=3\r\n'
  printf '\r\n[Video]\r\nfullscreen=0\r\naspect_ratio_correct=1\r\ntxt_fullscreen=0\r\n'
}
mkdir -p "$data/Kyvane"
settings_file 72 >"$data/Kyvane/SETUP.INI"
settings_file 30 >"$data/expected.ini"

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
# Controller Config, Keyboard, a capture for Up that takes A (scan code 30), F10, back to the
# main menu and Save Settings, which ends the program.
for key in Down Down Down Return Return Return a F10 Escape Down Down Return; do
  kill -0 "$app" 2>/dev/null || break
  xdotool key "$key"
  sleep 0.3
done
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  echo "the program did not end after Save Settings"; exit 1
fi
wait "$app"; status=$?
if [ "$status" -ne 0 ]; then
  echo "exit status $status"; cat "$data/out.txt"; exit 1
fi
if ! cmp -s "$data/expected.ini" "$data/Kyvane/SETUP.INI"; then
  echo "SETUP.INI differs from the expected bytes:"
  diff <(od -c "$data/expected.ini") <(od -c "$data/Kyvane/SETUP.INI")
  exit 1
fi
echo "MoveUp captured as A, accepted with F10 and saved as scan code 30; every other byte kept"
