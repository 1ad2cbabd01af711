# cmake --install: the game, its puzzle checker, desktop entry, icons, metainfo, manual pages.
include(GNUInstallDirs)

# The version is the program's own version text, which its files carry.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/files/game_settings.h _version_line REGEX "kVersionText\\[\\] = ")
string(REGEX REPLACE ".*\"([0-9.]+)\".*" "\\1" CEREBRIX_VERSION "${_version_line}")
# The release and its date are the newest heading of the change notes, NEWS.md.
file(STRINGS ${CMAKE_SOURCE_DIR}/NEWS.md _release_heading REGEX "^## " LIMIT_COUNT 1)
if(NOT _release_heading MATCHES "^## ([0-9.]+), ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
  message(FATAL_ERROR "NEWS.md: the first release heading must read \"## VERSION, YYYY-MM-DD\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL CEREBRIX_VERSION)
  message(FATAL_ERROR "NEWS.md describes ${CMAKE_MATCH_1} first, the program is ${CEREBRIX_VERSION}")
endif()
set(CEREBRIX_RELEASE_DATE ${CMAKE_MATCH_2})
set(CEREBRIX_HOMEPAGE "https://example.org/cerebrix" CACHE STRING "Home page the metainfo names")
set(CEREBRIX_ICON_SIZES 16 32 48 64 128 256)

install(TARGETS cerebrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS cerebrix-solve RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(_desktop_dir ${CMAKE_BINARY_DIR}/desktop)
configure_file(${CMAKE_SOURCE_DIR}/desktop/cerebrix.desktop.in
  ${_desktop_dir}/${CEREBRIX_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/desktop/cerebrix.metainfo.xml.in
  ${_desktop_dir}/${CEREBRIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_desktop_dir}/${CEREBRIX_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop_dir}/${CEREBRIX_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are drawn from the game's own art at build time, in the theme's folder layout.
find_package(PNG REQUIRED)
add_executable(icongen tools/generators/icongen.cpp)
target_link_libraries(icongen PRIVATE cerebrix_flags cerebrix_graphics PNG::PNG)
set(_icon_dir ${CMAKE_BINARY_DIR}/icons)
set(_icons)
foreach(_size ${CEREBRIX_ICON_SIZES})
  list(APPEND _icons ${_icon_dir}/${_size}x${_size}/apps/${CEREBRIX_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${_icons}
  COMMAND icongen ${_icon_dir} ${CEREBRIX_APP_ID} ${CEREBRIX_ICON_SIZES}
  DEPENDS icongen
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${_icons})
install(DIRECTORY ${_icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The starter maps, which a --home start copies into the data folder.
install(FILES ${CEREBRIX_MAP_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/cerebrix/maps)

# The manual pages follow the usage tables that --help prints, and list the starter maps.
add_executable(mangen tools/generators/mangen.cpp)
target_include_directories(mangen PRIVATE src ${GENERATED_DIR})
target_link_libraries(mangen PRIVATE cerebrix_flags)
set(_manual ${CMAKE_BINARY_DIR}/man/cerebrix.6 ${CMAKE_BINARY_DIR}/man/cerebrix-solve.6)
add_custom_command(
  OUTPUT ${_manual}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND mangen ${CMAKE_BINARY_DIR}/man ${CEREBRIX_RELEASE_DATE} ${CEREBRIX_MAPS_INDEX}
  DEPENDS mangen ${CEREBRIX_MAPS_INDEX}
  COMMENT "Writing the manual pages"
  VERBATIM)
add_custom_target(manual ALL DEPENDS ${_manual})
add_dependencies(manual starter_maps)  # the index is another target's output
install(FILES ${_manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The install test installs and packages the build tree into folders of its own.
if(TARGET cerebrix_tests)
  add_dependencies(cerebrix_tests desktop_icons manual)
  target_compile_definitions(cerebrix_tests PRIVATE
    CEREBRIX_CMAKE_COMMAND="${CMAKE_COMMAND}" CEREBRIX_CPACK_COMMAND="${CMAKE_CPACK_COMMAND}"
    CEREBRIX_APP_ID="${CEREBRIX_APP_ID}" CEREBRIX_VERSION="${CEREBRIX_VERSION}"
    CEREBRIX_FORTIFIED=$<NOT:$<CONFIG:Debug>>)
endif()
