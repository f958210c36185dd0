# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# Installation and the release packages. On Linux a desktop program under the GNUInstallDirs
# paths, packed as a tarball and a Debian package; on Windows a folder with the .exe and a
# README for Windows users, packed as a zip and an NSIS installer.
set(KYVANE_ID org.kyvane.Setup)
# The copyright holder, and the one contact that every package names as its maintainer.
set(KYVANE_HOLDER "The Kyvane Setup developers")
set(KYVANE_MAINTAINER "${KYVANE_HOLDER} <setup@kyvane.org>")

set(CPACK_PACKAGE_NAME kyvane-setup)
set(CPACK_PACKAGE_VENDOR Kyvane)
set(CPACK_PACKAGE_CONTACT ${KYVANE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "setup utility of the game Kyvane")
set(CPACK_PACKAGE_DESCRIPTION [[
Kyvane Setup chooses the sound-effects and music devices with their card
settings, the control type (keyboard, mouse or joystick), the key,
mouse-button and joystick-button bindings and a few extras of Kyvane, an
MS-DOS-era ship shooter that now runs on current desktops.

It shows an 80 x 25 colour text-mode screen drawn with bitmap fonts in an SDL
window and keeps every setting in one file, SETUP.INI, which the game reads
too.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  include(cmake/install_windows.cmake)
else()
  include(cmake/install_linux.cmake)
endif()
include(CPack)
