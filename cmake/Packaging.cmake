# What `cmake --install` puts under a prefix, and the Debian package CPack
# makes of it (make deb). The program finds its string tables and build
# settings in ../share/pellmire beside its own folder, so the tree runs from
# any prefix: from bin/ as installed by default, and from games/ where the
# package preset puts it, as Debian keeps its games.
include(GNUInstallDirs)

install(TARGETS pellmire RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/lang assets/config assets/icons DESTINATION ${CMAKE_INSTALL_DATADIR}/pellmire)
install(FILES packaging/pellmire.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/pellmire.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages and the changelog go compressed, as Debian ships them
# (-n: no name or time stamp inside, so the same page gives the same bytes).
set(pellmire_man_page ${PROJECT_BINARY_DIR}/pellmire.6.gz)
set(pellmire_changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${pellmire_man_page}
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/docs/pellmire.6 > ${pellmire_man_page}
                   DEPENDS ${PROJECT_SOURCE_DIR}/docs/pellmire.6 VERBATIM)
add_custom_command(OUTPUT ${pellmire_changelog}
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${pellmire_changelog}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(pellmire_package_files ALL DEPENDS ${pellmire_man_page} ${pellmire_changelog})
install(FILES ${pellmire_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${pellmire_changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pellmire)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellmire)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pellmire developers <developers@pellmire.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle brick-breaker")
set(CPACK_PACKAGE_DESCRIPTION
    "Balls you buy fly over a field of bricks on their own and earn money for\n"
    "every point of damage. Tap bricks, buy and upgrade balls of six kinds, fire\n"
    "power-ups, fight bosses for skill points and claim a run's gold for\n"
    "upgrades that last.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links name their own packages; the CJK font is
# found through fontconfig at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, fontconfig")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
