# Built-in pictures, cursor shapes and message icons: text art in src/graphics/data turned into
# tables by tools/generators/picgen, plus a contact sheet of all of them for looking at the art.
include(${CMAKE_CURRENT_LIST_DIR}/data_tables.cmake)
add_executable(picgen tools/generators/picgen.cpp)
target_include_directories(picgen PRIVATE src)
target_link_libraries(picgen PRIVATE cerebrix_flags)

cerebrix_picture_tables(picgen ${GENERATED_DIR})
target_sources(cerebrix_graphics PRIVATE ${GENERATED_DIR}/builtin_data.cpp)
add_dependencies(cerebrix_graphics picture_tables)

if(PNG_FOUND)
  add_executable(contact_sheet tools/developer/contact_sheet.cpp ${GENERATED_DIR}/builtin_data.cpp)
  target_include_directories(contact_sheet PRIVATE src)
  add_dependencies(contact_sheet picture_tables)
  target_link_libraries(contact_sheet PRIVATE cerebrix_flags cerebrix_platform PNG::PNG)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/contact_sheet.png
    COMMAND contact_sheet ${CMAKE_BINARY_DIR}/contact_sheet.png
    DEPENDS contact_sheet
    COMMENT "Drawing the contact sheet of the built-in pictures"
    VERBATIM)
  add_custom_target(contact_sheet_png ALL DEPENDS ${CMAKE_BINARY_DIR}/contact_sheet.png)
endif()
