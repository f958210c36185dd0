# Installation and the release packages. On Linux a desktop program under the prefix; on
# Windows a folder with the .exe, README and LICENSE, zipped by `make package`.
set(KYVANE_ID org.kyvane.Setup)

if(WIN32)
  install(TARGETS kyvane-setup RUNTIME DESTINATION .)
  install(FILES README.md LICENSE DESTINATION .)
  set(CPACK_PACKAGE_FILE_NAME kyvane-setup-${PROJECT_VERSION}-windows-x64)
  set(CPACK_GENERATOR ZIP)
else()
  include(GNUInstallDirs)
  install(TARGETS kyvane-setup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  configure_file(data/${KYVANE_ID}.metainfo.xml.in ${KYVANE_ID}.metainfo.xml @ONLY)
  configure_file(data/kyvane-setup.6 kyvane-setup.6 @ONLY)
  install(FILES data/${KYVANE_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_BINARY_DIR}/${KYVANE_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${KYVANE_ICON} RENAME ${KYVANE_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
  install(FILES ${PROJECT_BINARY_DIR}/kyvane-setup.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kyvane-setup)
  set(CPACK_PACKAGE_FILE_NAME kyvane-setup-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_GENERATOR TGZ)
endif()

set(CPACK_PACKAGE_NAME kyvane-setup)
set(CPACK_PACKAGE_VENDOR Kyvane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Setup utility of the game Kyvane")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
