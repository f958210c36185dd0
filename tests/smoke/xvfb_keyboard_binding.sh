#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The real binary in a real X server: one key binding changed in the keyboard window, accepted
# with F10 and saved; SETUP.INI must then hold exactly the old bytes with that one scan code.
set -u
binary=$1
. "$(dirname "$0")/x_session.inc"

# A file of every key as a first-run save leaves it, as a printf format with MoveUp at %s.
file_format='\r\n[Setup]\r\nDetail=1\r\nControl=0\r\nHaptic=1\r\njoy_ipt_MenuNew=0\r\nsys_midi=0\r\nwinmm_mpu_device=0\r\ncore_dls_synth=1\r\ncore_midi_port=0\r\nalsa_output_client=128\r\nalsa_output_port=0\r\nSoundFont=SoundFont.sf2\r\n\r\n[Music]\r\nVolume=85\r\nCardType=0\r\n\r\n[SoundFX]\r\nVolume=85\r\nCardType=0\r\nChannels=4\r\n\r\n[Keyboard]\r\nMoveUp=%s\r\nMoveDn=80\r\nMoveLeft=75\r\nMoveRight=77\r\nFire=29\r\nFireSp=56\r\nChangeSp=57\r\nMegaFire=54\r\n\r\n[Mouse]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\n\r\n[JoyStick]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\nMegaFire=3\r\n\r\n[Video]\r\nfullscreen=0\r\naspect_ratio_correct=1\r\ntxt_fullscreen=0\r\n'
mkdir -p "$data/Kyvane"
printf "${file_format/\%s/72}" >"$data/Kyvane/SETUP.INI"

# "Controller Config", "Keyboard", a capture for Up that takes A (scan code 30), F10, back to
# the main menu and "Save Settings", which ends the program.
start_app "$binary"
xdotool key --delay 300 Down Down Down Return Return Return a F10 Escape Down Down Return
wait_app
expect_file "${file_format/\%s/30}"
echo "MoveUp captured as A, accepted with F10 and saved as scan code 30; every other byte kept"
