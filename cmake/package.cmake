# make package: a Debian package of what cmake --install installs; dpkg-shlibdeps finds its
# dependencies.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cerebrix)
set(CPACK_PACKAGE_VERSION ${CEREBRIX_VERSION})
set(CPACK_PACKAGE_CONTACT "${CEREBRIX_CREATOR_NAME} <${CEREBRIX_CONTACT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture-logic puzzle game from the DOS era")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Find the hidden picture from the clues of its rows and columns: random puzzles or maps "
  "drawn in the built-in editor, saved, loaded and autosaved games, in Russian or English.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${CEREBRIX_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
