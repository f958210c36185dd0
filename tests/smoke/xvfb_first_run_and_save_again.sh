#!/usr/bin/env bash
# The real binary in a real X server: a first run pressed through with the keyboard writes the
# defaults file, and a second start that saves again leaves the same bytes.
set -u
binary=$1
. "$(dirname "$0")/x_session.inc"

golden='\r\n[Setup]\r\nDetail=1\r\nControl=0\r\nHaptic=1\r\njoy_ipt_MenuNew=0\r\nsys_midi=0\r\nwinmm_mpu_device=0\r\ncore_dls_synth=1\r\ncore_midi_port=0\r\nalsa_output_client=128\r\nalsa_output_port=0\r\nSoundFont=SoundFont.sf2\r\n\r\n[Music]\r\nVolume=85\r\nCardType=0\r\n\r\n[SoundFX]\r\nVolume=85\r\nCardType=0\r\nChannels=4\r\n\r\n[Keyboard]\r\nMoveUp=72\r\nMoveDn=80\r\nMoveLeft=75\r\nMoveRight=77\r\nFire=29\r\nFireSp=56\r\nChangeSp=57\r\nMegaFire=54\r\n\r\n[Mouse]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\n\r\n[JoyStick]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\nMegaFire=3\r\n\r\n[Video]\r\nfullscreen=0\r\naspect_ratio_correct=1\r\ntxt_fullscreen=0\r\n'

# Abort in "Select Controller Type" (the keyboard), NONE as music and as sound FX device, then
# "Save Settings", which the main menu preselects on a first run.
start_app "$binary"
xdotool key --delay 150 Escape Down Down Down Down Return Down Down Down Down Down Return Return
wait_app
expect_file "$golden"

# A normal start: "Save Settings" is the sixth entry of the main menu.
start_app "$binary"
xdotool key --delay 150 Down Down Down Down Down Return
wait_app
expect_file "$golden"
echo "first run and second save wrote the expected bytes"
