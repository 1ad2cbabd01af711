# The starter picture maps: the text art of maps/ written as map files by tools/generators/mapgen, through
# the game's own writer, into build/maps; an index of names, sizes and titles for the manual.
if(TARGET cerebrix_platform_headless)
  add_executable(mapgen tools/generators/mapgen.cpp)
  target_link_libraries(mapgen PRIVATE cerebrix_flags cerebrix_game cerebrix_graphics
                        cerebrix_platform_headless)

  file(GLOB CEREBRIX_MAP_ART CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/maps/*.art)
  list(SORT CEREBRIX_MAP_ART)
  set(CEREBRIX_MAPS_DIR ${CMAKE_BINARY_DIR}/maps)
  set(CEREBRIX_MAPS_INDEX ${GENERATED_DIR}/starter_maps.txt)
  set(CEREBRIX_MAP_FILES)
  foreach(_art ${CEREBRIX_MAP_ART})
    get_filename_component(_name ${_art} NAME_WE)
    list(APPEND CEREBRIX_MAP_FILES ${CEREBRIX_MAPS_DIR}/${_name}.map)
  endforeach()
  add_custom_command(
    OUTPUT ${CEREBRIX_MAP_FILES} ${CEREBRIX_MAPS_INDEX}
    COMMAND mapgen ${CEREBRIX_MAPS_DIR} ${CEREBRIX_MAPS_INDEX} ${CEREBRIX_MAP_ART}
    DEPENDS mapgen ${CEREBRIX_MAP_ART}
    COMMENT "Writing the starter maps"
    VERBATIM)
  add_custom_target(starter_maps ALL DEPENDS ${CEREBRIX_MAP_FILES} ${CEREBRIX_MAPS_INDEX})
endif()
