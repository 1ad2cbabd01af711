# The data tables of a cross build: its generators run on the build machine, so they are built
# with the machine's own compiler. Sets HOST_DIR for the build's other host tools.
include(${CMAKE_CURRENT_LIST_DIR}/data_tables.cmake)
set(CEREBRIX_HOST_CXX c++ CACHE STRING "Compiler for the build-time generators")
set(HOST_DIR ${CMAKE_BINARY_DIR}/host)
file(MAKE_DIRECTORY ${HOST_DIR})
foreach(tool fontgen picgen)
  add_custom_command(
    OUTPUT ${HOST_DIR}/${tool}
    COMMAND ${CEREBRIX_HOST_CXX} -std=c++20 -O1 -I${SOURCE_ROOT}/src
            ${SOURCE_ROOT}/tools/generators/${tool}.cpp -o ${HOST_DIR}/${tool}
    DEPENDS ${SOURCE_ROOT}/tools/generators/${tool}.cpp
    COMMENT "Building the host tool ${tool}"
    VERBATIM)
endforeach()
cerebrix_font_tables(${HOST_DIR}/fontgen ${GENERATED_DIR})
cerebrix_picture_tables(${HOST_DIR}/picgen ${GENERATED_DIR})
