# Read by cpack for each generator: the installer's name says what it is, beside the zip of the
# same program.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-installer")
endif()
