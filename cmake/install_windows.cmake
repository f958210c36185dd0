# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

# The Windows program's resources (icon, version, manifest) and its packages: a zip to unpack
# anywhere and a 64-bit NSIS installer into Program Files with a Start-menu entry.
enable_language(RC)
string(REPLACE "." "," KYVANE_VERSION_COMMAS "${PROJECT_VERSION},0")
set(KYVANE_VERSION_4 "${PROJECT_VERSION}.0")
configure_file(data/windows/kyvane-setup.manifest kyvane-setup.manifest @ONLY)
configure_file(data/windows/kyvane-setup.rc.in kyvane-setup.rc @ONLY)
target_sources(kyvane-setup PRIVATE ${PROJECT_BINARY_DIR}/kyvane-setup.rc)
set_source_files_properties(${PROJECT_BINARY_DIR}/kyvane-setup.rc PROPERTIES
  OBJECT_DEPENDS "${KYVANE_ICONS}/windows.ico;${PROJECT_BINARY_DIR}/kyvane-setup.manifest")
add_dependencies(kyvane-setup icons)

# Texts for Windows users get Windows line ends; the developers' README.md stays in the tree.
configure_file(data/windows/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt)
install(TARGETS kyvane-setup RUNTIME DESTINATION .)
install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)

set(CPACK_PACKAGE_FILE_NAME kyvane-setup-${PROJECT_VERSION}-windows-x64)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Kyvane Setup")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Kyvane Setup")
# Debian's makensis builds 32-bit installers unless told otherwise.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Kyvane Setup")
set(CPACK_NSIS_DISPLAY_NAME "Kyvane Setup")
set(CPACK_NSIS_MUI_ICON ${KYVANE_ICONS}/windows.ico)
set(CPACK_NSIS_MUI_UNIICON ${KYVANE_ICONS}/windows.ico)
set(CPACK_NSIS_CONTACT ${KYVANE_MAINTAINER})
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The installer script is the project's own (cmake/nsis/NSIS.template.in): CPack's default
# cannot refuse to replace a running program and names the product "Kyvane Setup Setup".
list(APPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
set(CPACK_KYVANE_HOLDER ${KYVANE_HOLDER})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_generators.cmake)
