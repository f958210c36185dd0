// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A fresh configuration model whose settings file lies in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/config.h"
#include "profile/profile.h"
#include "tests/profile/temp_folder.h"
#include "tests/support/app_session.h"

class ConfigFile : public AppStateFixture {
  protected:
    void SetUp() override {
        AppStateFixture::SetUp();
        ASSERT_FALSE(folder_.path().empty());
        path_ = folder_.file("SETUP.INI");
        ASSERT_EQ(setup_use_settings_file(path_.c_str()), 1);
    }
    void load(const std::string &file) {
        write_bytes(path_, file);
        setup_load_config();
    }
    static void save() { setup_save_config(nullptr, nullptr); }
    std::string bytes() const { return read_bytes(path_); }

    // The lines of the first section of that name, without its header and the blank lines
    // that follow it; "<missing>" when there is no such section.
    std::string section(const std::string &name) const {
        const std::string file = bytes();
        const std::string header = "[" + name + "]\r\n";
        const std::size_t start = file.find(header);
        if (start == std::string::npos) return "<missing>";
        const std::size_t body = start + header.size();
        const std::size_t next = file.find("\r\n[", body);
        return file.substr(body, next == std::string::npos ? std::string::npos : next - body);
    }

    TempFolder folder_;
    std::string path_;
};

// A file of every key, as a save of the defaults leaves it.
inline const std::string setup_first_run_file =
    "\r\n[Setup]\r\n"
    "Detail=1\r\nControl=0\r\nHaptic=1\r\njoy_ipt_MenuNew=0\r\nsys_midi=0\r\n"
    "winmm_mpu_device=0\r\ncore_dls_synth=1\r\ncore_midi_port=0\r\nalsa_output_client=128\r\n"
    "alsa_output_port=0\r\nSoundFont=SoundFont.sf2\r\n"
    "\r\n[Music]\r\nVolume=85\r\nCardType=0\r\n"
    "\r\n[SoundFX]\r\nVolume=85\r\nCardType=0\r\nChannels=4\r\n"
    "\r\n[Keyboard]\r\nMoveUp=72\r\nMoveDn=80\r\nMoveLeft=75\r\nMoveRight=77\r\nFire=29\r\n"
    "FireSp=56\r\nChangeSp=57\r\nMegaFire=54\r\n"
    "\r\n[Mouse]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\n"
    "\r\n[JoyStick]\r\nFire=0\r\nFireSp=1\r\nChangeSp=2\r\nMegaFire=3\r\n"
    "\r\n[Video]\r\nfullscreen=0\r\naspect_ratio_correct=1\r\ntxt_fullscreen=0\r\n";
