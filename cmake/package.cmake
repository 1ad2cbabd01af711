# make package: a Debian package of what cmake --install installs; dpkg-shlibdeps finds its
# dependencies.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cerebrix)
set(CPACK_PACKAGE_VERSION ${CEREBRIX_VERSION})
set(CPACK_PACKAGE_CONTACT "${CEREBRIX_CREATOR_NAME} <${CEREBRIX_CONTACT_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture-logic puzzle game from the DOS era")
# The control file's extended description (cpack puts the summary before it): lines of at
# most 80 columns, as Debian asks.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Find the hidden picture from the clues of its rows and columns: every row and\n"
  "column of the field carries the lengths of its runs of black cells. Mark cells\n"
  "black with the left mouse button and white with the right one; wrong moves are\n"
  "counted and a finished field is rated.\n"
  ".\n"
  "Random puzzles of the size and share of black cells you choose, maps drawn in\n"
  "the built-in editor and puzzles kept as text; games saved, loaded and\n"
  "autosaved; Russian and English. A DOS game of the early 2000s, rebuilt to run\n"
  "in a window exactly as it behaved then.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${CEREBRIX_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package holds the tree as built (`make package` builds it first): cpack runs the install
# rules alone instead of building the project.
set(CPACK_INSTALL_CMAKE_PROJECTS "")
# Besides the installed tree, what Debian asks of a package (its install step puts them in
# place): the copyright in the machine-readable format, the changelog made from NEWS.md.
set(_debian_dir ${CMAKE_BINARY_DIR}/debian)
function(_copyright_text file variable)
  file(READ ${file} text)
  string(STRIP "${text}" text)
  string(REPLACE "\n" "\n " text "${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  string(REPLACE "\n \n" "\n .\n" text "${text}")
  set(${variable} " ${text}" PARENT_SCOPE)
endfunction()
_copyright_text(${CMAKE_SOURCE_DIR}/LICENSE CEREBRIX_MIT_TEXT)
_copyright_text(${CMAKE_SOURCE_DIR}/src/graphics/data/fonts/LICENSE-terminus.txt CEREBRIX_OFL_TEXT)
configure_file(${CMAKE_SOURCE_DIR}/cmake/package_copyright.in ${_debian_dir}/copyright @ONLY)
find_program(CEREBRIX_GZIP gzip REQUIRED)
add_executable(changelog_gen tools/generators/changelog_gen.cpp)
target_link_libraries(changelog_gen PRIVATE cerebrix_flags)
add_custom_command(
  OUTPUT ${_debian_dir}/changelog.gz
  COMMAND changelog_gen ${CMAKE_SOURCE_DIR}/NEWS.md ${CPACK_PACKAGE_NAME}
          "${CPACK_PACKAGE_CONTACT}" ${_debian_dir}/changelog
  COMMAND ${CEREBRIX_GZIP} -9nf ${_debian_dir}/changelog
  DEPENDS changelog_gen ${CMAKE_SOURCE_DIR}/NEWS.md
  COMMENT "Writing the Debian changelog"
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${_debian_dir}/changelog.gz)
configure_file(${CMAKE_SOURCE_DIR}/cmake/package_install.cmake.in
  ${CMAKE_BINARY_DIR}/package_install.cmake @ONLY)
set(CPACK_INSTALL_SCRIPTS ${CMAKE_BINARY_DIR}/package_install.cmake)
include(CPack)
