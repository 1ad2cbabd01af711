# The built-in fonts: glyph sheets in src/graphics/data/fonts turned into tables at build time.
add_executable(fontgen ${CMAKE_SOURCE_DIR}/tools/fontgen.cpp)
target_link_libraries(fontgen PRIVATE cerebrix_flags)

set(FONT_SHEETS
  ${CMAKE_SOURCE_DIR}/src/graphics/data/fonts/standard.txt
  ${CMAKE_SOURCE_DIR}/src/graphics/data/fonts/large.txt
  ${CMAKE_SOURCE_DIR}/src/graphics/data/fonts/digits.txt)
set(FONT_TABLES ${GENERATED_DIR}/font_tables.cpp)

add_custom_command(
  OUTPUT ${FONT_TABLES}
  COMMAND fontgen ${FONT_TABLES} ${FONT_SHEETS}
  DEPENDS fontgen ${FONT_SHEETS}
  COMMENT "Generating the font tables")
target_sources(cerebrix_graphics PRIVATE ${FONT_TABLES})
