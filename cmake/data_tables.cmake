# The rules that turn the glyph sheets and text art of src/graphics/data into tables at build
# time, for the native and the browser build alike; each is given the generator to run (a
# target or a program's path) and the folder to write into.

# The built-in fonts: OUT_DIR/font_tables.cpp.
function(cerebrix_font_tables fontgen out_dir)
  set(_fonts ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/graphics/data/fonts)
  cmake_path(NORMAL_PATH _fonts)
  set(_sheets ${_fonts}/standard.txt ${_fonts}/large.txt ${_fonts}/digits.txt)
  add_custom_command(
    OUTPUT ${out_dir}/font_tables.cpp
    COMMAND ${fontgen} ${out_dir}/font_tables.cpp ${_sheets}
    DEPENDS ${fontgen} ${_sheets}
    COMMENT "Generating the font tables"
    VERBATIM)
  # One target makes the file: each target that lists it depends on this one, so two never run
  # the generator side by side.
  add_custom_target(font_tables DEPENDS ${out_dir}/font_tables.cpp)
endfunction()

# The built-in pictures, cursor shapes and message icons: OUT_DIR/builtin_data.cpp.
function(cerebrix_picture_tables picgen out_dir)
  set(_data ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/graphics/data)
  cmake_path(NORMAL_PATH _data)
  file(GLOB_RECURSE _art CONFIGURE_DEPENDS
    ${_data}/pictures/*.txt ${_data}/cursors/*.txt ${_data}/icons/*.txt)
  add_custom_command(
    OUTPUT ${out_dir}/builtin_data.cpp
    COMMAND ${picgen} ${_data} ${out_dir}/builtin_data.cpp
    DEPENDS ${picgen} ${_art}
    COMMENT "Generating the built-in pictures"
    VERBATIM)
  add_custom_target(picture_tables DEPENDS ${out_dir}/builtin_data.cpp)
endfunction()
