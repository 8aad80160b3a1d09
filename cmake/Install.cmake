# `cmake --install build --prefix DIR` gives a game that runs from DIR/bin:
# the programs, their resources in DIR/share/zarvix/resources (where the
# programs look when none lie beside them), a desktop entry and an icon.
include(GNUInstallDirs)
if(TARGET zarvix)
  install(TARGETS zarvix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zarvix/resources)
  install(FILES ${PROJECT_SOURCE_DIR}/content/desktop/zarvix.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${ZV_APP_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()
if(TARGET zarvix-server)
  install(TARGETS zarvix-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
