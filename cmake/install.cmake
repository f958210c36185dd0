include(GNUInstallDirs)
install(TARGETS kyvane-setup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
