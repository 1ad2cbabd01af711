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
# The package holds the tree as built (`make package` builds it first): cpack runs the install
# rules alone instead of building the project.
set(CPACK_INSTALL_CMAKE_PROJECTS "")
configure_file(${CMAKE_SOURCE_DIR}/cmake/package_install.cmake.in
  ${CMAKE_BINARY_DIR}/package_install.cmake @ONLY)
set(CPACK_INSTALL_SCRIPTS ${CMAKE_BINARY_DIR}/package_install.cmake)
include(CPack)
