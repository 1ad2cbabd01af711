# The built-in fonts: glyph sheets in src/graphics/data/fonts turned into tables at build time.
include(${CMAKE_CURRENT_LIST_DIR}/data_tables.cmake)
add_executable(fontgen ${CMAKE_SOURCE_DIR}/tools/generators/fontgen.cpp)
target_link_libraries(fontgen PRIVATE cerebrix_flags)

cerebrix_font_tables(fontgen ${GENERATED_DIR})
target_sources(cerebrix_graphics PRIVATE ${GENERATED_DIR}/font_tables.cpp)
add_dependencies(cerebrix_graphics font_tables)
