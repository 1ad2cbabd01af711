# One static library per floor of src/floors.txt, bottom up, each linking only the floor below
# it: cerebrix_platform, cerebrix_graphics, ... cerebrix_shell. The top floor, programs, holds
# each program's main and makes no library.
include(${CMAKE_CURRENT_LIST_DIR}/floor_list.cmake)
cerebrix_read_floors(${CMAKE_SOURCE_DIR}/src/floors.txt CEREBRIX_FLOORS)

# Each floor compiles against a view of src/ that holds only its own floor and those below it
# that it may use (links into the source folders), so an include that goes up does not compile.
set(_below "")
set(_seen "")
foreach(_floor ${CEREBRIX_FLOORS})
  list(APPEND _seen ${_floor})
  set(CEREBRIX_VIEW_${_floor} ${CMAKE_BINARY_DIR}/floor_views/${_floor}/src)
  file(MAKE_DIRECTORY ${CEREBRIX_VIEW_${_floor}})
  foreach(_visible ${_seen})
    if(NOT _visible IN_LIST CEREBRIX_FLOOR_${_floor}_WITHOUT)
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${_visible} ${CEREBRIX_VIEW_${_floor}}/${_visible}
           SYMBOLIC)
    endif()
  endforeach()
  if(_floor STREQUAL "programs")
    break()
  endif()

  file(GLOB _sources CONFIGURE_DEPENDS src/${_floor}/*.cpp)
  list(FILTER _sources EXCLUDE REGEX "/static_objects\\.cpp$")
  add_library(cerebrix_${_floor} STATIC ${_sources})
  target_include_directories(cerebrix_${_floor} PUBLIC ${CEREBRIX_VIEW_${_floor}} ${GENERATED_DIR})
  target_link_libraries(cerebrix_${_floor} PRIVATE cerebrix_flags)
  if(_below)
    target_link_libraries(cerebrix_${_floor} PUBLIC cerebrix_${_below})
  endif()
  set(_below ${_floor})
endforeach()

# The shell's long-lived objects are used by the floors below, which only declare them: they
# go whole into every program that links the shell, so no link order can leave them out.
add_library(cerebrix_shell_objects OBJECT src/shell/static_objects.cpp)
target_include_directories(cerebrix_shell_objects PRIVATE ${CEREBRIX_VIEW_shell} ${GENERATED_DIR})
target_link_libraries(cerebrix_shell_objects PRIVATE cerebrix_flags)
target_sources(cerebrix_shell INTERFACE $<TARGET_OBJECTS:cerebrix_shell_objects>)

# The backends of the platform floor; a program links the shell and one of them. The floors
# call the backend through platform/platform.h and never the other way round.
function(cerebrix_backend name)
  file(GLOB _sources CONFIGURE_DEPENDS src/platform/${name}/*.cpp)
  add_library(cerebrix_platform_${name} STATIC ${_sources})
  target_link_libraries(cerebrix_platform_${name} PUBLIC cerebrix_platform PRIVATE cerebrix_flags)
endfunction()

# The in-memory machine writes its shots as PNG; without libpng only the window program builds.
if(BUILD_TESTING)
  find_package(PNG REQUIRED)
else()
  find_package(PNG)
endif()
if(PNG_FOUND)
  cerebrix_backend(headless)
  target_link_libraries(cerebrix_platform_headless PUBLIC PNG::PNG)
endif()

find_package(SDL2 REQUIRED)
find_package(X11 REQUIRED)  # the window's display connection: its socket and its errors
cerebrix_backend(sdl)
if(NOT X11_Xext_FOUND)
  message(FATAL_ERROR "the window's shared-memory pictures need libXext (libxext-dev)")
endif()
target_link_libraries(cerebrix_platform_sdl PUBLIC SDL2::SDL2 X11::X11 X11::Xext)
