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

# "cpack -G DEB" in the build folder makes a Debian package of the same tree under /usr. Its
# dependencies are the shared libraries the programs link (found by dpkg-shlibdeps) and the
# packages they need at run time without linking them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaly)
set(CPACK_PACKAGE_VENDOR "The Tessaly developers")
set(CPACK_PACKAGE_CONTACT "The Tessaly developers <tessaly@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design labels and print them on sheets of label stock")
set(CPACK_PACKAGE_DESCRIPTION "Tessaly designs address labels, cards, disk and folder labels and badges, and prints a copy at every chosen position of every sheet of label stock.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-symbola, cups-client")
include(CPack)
