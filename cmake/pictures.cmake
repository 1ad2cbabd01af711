# Built-in pictures, cursor shapes and message icons: text art in src/graphics/data turned into
# tables by tools/picgen, plus a contact sheet of all of them for looking at the art.
add_executable(picgen tools/picgen.cpp)
target_include_directories(picgen PRIVATE src)
target_link_libraries(picgen PRIVATE cerebrix_flags)

file(GLOB_RECURSE PICTURE_ART CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/graphics/data/pictures/*.txt
  ${CMAKE_SOURCE_DIR}/src/graphics/data/cursors/*.txt
  ${CMAKE_SOURCE_DIR}/src/graphics/data/icons/*.txt)
add_custom_command(
  OUTPUT ${GENERATED_DIR}/builtin_data.cpp
  COMMAND picgen ${CMAKE_SOURCE_DIR}/src/graphics/data ${GENERATED_DIR}/builtin_data.cpp
  DEPENDS picgen ${PICTURE_ART}
  COMMENT "Generating the built-in pictures"
  VERBATIM)
target_sources(cerebrix_graphics PRIVATE ${GENERATED_DIR}/builtin_data.cpp)

if(PNG_FOUND)
  add_executable(contact_sheet tools/contact_sheet.cpp ${GENERATED_DIR}/builtin_data.cpp)
  target_include_directories(contact_sheet PRIVATE src)
  target_link_libraries(contact_sheet PRIVATE cerebrix_flags cerebrix_platform PNG::PNG)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/contact_sheet.png
    COMMAND contact_sheet ${CMAKE_BINARY_DIR}/contact_sheet.png
    DEPENDS contact_sheet
    COMMENT "Drawing the contact sheet of the built-in pictures"
    VERBATIM)
  add_custom_target(contact_sheet_png ALL DEPENDS ${CMAKE_BINARY_DIR}/contact_sheet.png)
endif()
