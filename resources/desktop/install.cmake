# What "cmake --install build --prefix PREFIX" puts where: the programs in bin/, their read-only
# data in share/tessaly/ (where DataFolder looks when the program folder has none), and what a
# Linux desktop needs to offer Tessaly and its label files.
include(GNUInstallDirs)
set(desktop_dir ${PROJECT_SOURCE_DIR}/resources/desktop)

install(TARGETS tessaly tessaly-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TESSALY_BIN_DIR}/QXTPL.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/tessaly)
install(DIRECTORY ${TESSALY_BIN_DIR}/stockart ${TESSALY_BIN_DIR}/bmbrush ${TESSALY_BIN_DIR}/Textures
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tessaly)
install(FILES ${desktop_dir}/tessaly.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/tessaly.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/art.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME tessaly.svg)
install(FILES ${desktop_dir}/application-x-tessaly-label.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
install(FILES ${desktop_dir}/tessaly-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
