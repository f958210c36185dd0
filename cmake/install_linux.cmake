# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The Linux install tree: the program, its desktop entry, icons, metainfo and man page, and the
# documentation folder that a Debian package needs (copyright, changelog.gz).
set(CMAKE_INSTALL_DOCDIR share/doc/kyvane-setup CACHE PATH "Documentation folder")
include(GNUInstallDirs)
find_program(KYVANE_GZIP gzip REQUIRED)
# For tools/check-install.sh: where this build installs, as the shell reads it.
file(CONFIGURE OUTPUT install-dirs.sh CONTENT [[
bindir='@CMAKE_INSTALL_BINDIR@'
datadir='@CMAKE_INSTALL_DATADIR@'
mandir='@CMAKE_INSTALL_MANDIR@'
docdir='@CMAKE_INSTALL_DOCDIR@'
]] @ONLY)

configure_file(data/${KYVANE_ID}.metainfo.xml.in ${KYVANE_ID}.metainfo.xml @ONLY)
configure_file(data/kyvane-setup.6 kyvane-setup.6 @ONLY)
configure_file(data/changelog.in changelog @ONLY)
configure_file(data/copyright.in copyright @ONLY)
# The players' README, not the developers' README.md (build instructions, a picture that is
# not installed).
configure_file(data/README.in README @ONLY)
configure_file(LICENSE LICENSE COPYONLY)
# Debian policy compresses the man page, the changelog and any other documentation over 4 kB.
set(compress kyvane-setup.6 changelog)
set(docs ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz)
foreach(name README LICENSE)
  file(SIZE ${PROJECT_BINARY_DIR}/${name} size)
  if(size GREATER 4096)
    list(APPEND compress ${name})
    list(APPEND docs ${PROJECT_BINARY_DIR}/${name}.gz)
  else()
    list(APPEND docs ${PROJECT_BINARY_DIR}/${name})
  endif()
endforeach()
# Compressed without a name or time stamp, so that two builds give the same bytes.
set(compressed)
foreach(name ${compress})
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.gz
    COMMAND ${KYVANE_GZIP} -9nkf ${PROJECT_BINARY_DIR}/${name}
    DEPENDS ${PROJECT_BINARY_DIR}/${name} VERBATIM)
  list(APPEND compressed ${PROJECT_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})

install(TARGETS kyvane-setup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (CPack's, `cmake --install --strip`) also drops the compilers' version
# notes, as Debian's own strip step does.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/kyvane-setup\"
    COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES data/${KYVANE_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${KYVANE_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${KYVANE_ICON_SIZES})
  install(FILES ${KYVANE_ICONS}/${size}.png RENAME ${KYVANE_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${KYVANE_ICONS}/scalable.svg RENAME ${KYVANE_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/kyvane-setup.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${docs} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_FILE_NAME kyvane-setup-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_GENERATOR TGZ)
# `make deb`: Debian's layout (prefix /usr, the program in /usr/games) comes from the build
# folder's GNUInstallDirs paths; the package's own fields are here.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
