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

# Manual pages and the package's changelog are installed compressed, as Debian wants them:
# gzip -9n leaves out the name and time, so the same text makes the same bytes.
set(compressed_dir ${CMAKE_BINARY_DIR}/desktop)
file(MAKE_DIRECTORY ${compressed_dir})
set(compressed)
foreach(page tessaly.1 tessaly-cli.1 changelog)
  add_custom_command(OUTPUT ${compressed_dir}/${page}.gz
                     COMMAND gzip -9nc ${desktop_dir}/${page} > ${compressed_dir}/${page}.gz
                     DEPENDS ${desktop_dir}/${page} VERBATIM)
  list(APPEND compressed ${compressed_dir}/${page}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${compressed_dir}/tessaly.1.gz ${compressed_dir}/tessaly-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${desktop_dir}/copyright ${compressed_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessaly)

# "cpack -G DEB" in the build folder makes a Debian package of the same tree under /usr, with
# the programs stripped (the debugging symbols stay out of the package). Its dependencies are the
# shared libraries the programs link (found by dpkg-shlibdeps) and the packages they need at run
# time without linking them. Its version is the program's own, from version.h: the packaging is
# part of Tessaly itself (a native package, whose one changelog is changelog.gz), and the
# changelog names the same version.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/version.h)
file(STRINGS ${PROJECT_SOURCE_DIR}/src/app/version.h version_line REGEX "kProgramVersion = ")
string(REGEX REPLACE ".*QStringLiteral\\(\"([^\"]+)\"\\).*" "\\1" TESSALY_VERSION "${version_line}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaly)
set(CPACK_PACKAGE_VENDOR "The Tessaly developers")
set(CPACK_PACKAGE_CONTACT "The Tessaly developers <tessaly@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design labels and print them on sheets of label stock")
# Debian shows the description as it stands: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "Tessaly designs address labels, cards, disk and folder labels and badges,
with text, counters, symbols, shapes, pictures and special effects, and
prints a copy at every chosen position of every sheet of label stock.

tessaly-cli prints, inspects and converts the label files from scripts.")
set(CPACK_PACKAGE_VERSION ${TESSALY_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-symbola, cups-client")
include(CPack)
