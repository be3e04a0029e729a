# A Debian package of what `cmake --install` puts in place, under /usr:
#   cpack -G DEB --config build/CPackConfig.cmake
# Its library dependencies are read from the binaries (dpkg-shlibdeps); what
# Qt loads at run time without linking to it is named by hand.
set(CPACK_PACKAGE_NAME dormivo)
set(CPACK_PACKAGE_VENDOR "The Dormivo developers")
set(CPACK_PACKAGE_CONTACT "The Dormivo developers <developers@dormivo.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${DORMIVO_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop companion of the anti-snoring pillow")
set(CPACK_PACKAGE_DESCRIPTION
    "Dormivo shows the data of the anti-snoring pillow live (snoring level, head \
sensors, pillow actions), records it into plain-text files by hand or on a daily \
schedule, and analyses a chosen night. The package also holds a pillow simulator, a \
headless recorder and a command-line report.")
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
include(CPack)
