# A Debian package of what `cmake --install` puts in place, under /usr:
#   cpack -G DEB --config build/CPackConfig.cmake
# Its library dependencies are read from the binaries (dpkg-shlibdeps); what
# Qt loads at run time without linking to it is named by hand.
set(CPACK_PACKAGE_NAME dormivo)
set(CPACK_PACKAGE_VENDOR "The Dormivo developers")
set(CPACK_PACKAGE_CONTACT "The Dormivo developers <developers@dormivo.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${DORMIVO_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop companion of the anti-snoring pillow")
# One line of the control file each; lintian wants them within 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Dormivo shows the data of the anti-snoring pillow live (snoring level, head"
  "sensors, pillow actions), records it into plain-text files by hand or on a"
  "daily schedule, and analyses a chosen night."
  ""
  "The package also holds a pillow simulator, a headless recorder that keeps"
  "the schedule on a computer without a desktop, and a command-line report.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plugin; the translations of Qt's dialogs and the font of
# the Chinese pages are welcome but not needed to run.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-wqy-microhei")

# The package's changelog: this version's release notes (the metainfo shows
# the same ones), dated with the release.
set(DORMIVO_PACKAGE_VERSION ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
file(STRINGS ${PROJECT_SOURCE_DIR}/res/release-notes.txt dormivo_notes)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/res/release-notes.txt)
list(TRANSFORM dormivo_notes PREPEND "  * ")
string(JOIN "\n" DORMIVO_CHANGELOG_NOTES ${dormivo_notes})
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                        date -u -R -d "${DORMIVO_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE DORMIVO_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(dormivo_changelog ${CMAKE_BINARY_DIR}/package/changelog.Debian)
configure_file(${PROJECT_SOURCE_DIR}/res/package/changelog.Debian.in ${dormivo_changelog} @ONLY)
add_custom_command(
  OUTPUT ${dormivo_changelog}.gz
  COMMAND gzip -9nkf ${dormivo_changelog}
  DEPENDS ${dormivo_changelog}
  VERBATIM)
add_custom_target(dormivo_changelog ALL DEPENDS ${dormivo_changelog}.gz)
install(FILES ${dormivo_changelog}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dormivo)
install(FILES ${PROJECT_SOURCE_DIR}/res/package/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dormivo)
include(CPack)
