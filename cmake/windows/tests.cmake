# The test program for Windows, run under wine by tests/windows/run_under_wine.sh: every test
# of the native suite that does not need what only Linux has (fork and exec, an X display, the
# installed tree, file modes), with googletest built from Debian's sources.
set(gtest_disable_pthreads OFF)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS ${SOURCE_ROOT}/tests/*.cpp)
list(FILTER TEST_SOURCES EXCLUDE REGEX "/fuzz/|/support/|/window_probe\\.cpp$")
# Each of these is named, with the reason, in the README's Windows section.
list(FILTER TEST_SOURCES EXCLUDE REGEX "${CEREBRIX_LINUX_ONLY_TESTS}")
add_executable(cerebrix_tests ${TEST_SOURCES} ${SOURCE_ROOT}/tests/support/pattern_descriptions.cpp
  ${SOURCE_ROOT}/tests/support/windows/child_run.cpp
  ${SOURCE_ROOT}/tests/support/windows/small_tmpfs.cpp $<TARGET_OBJECTS:cerebrix_shell_objects>)
target_include_directories(cerebrix_tests PRIVATE ${SOURCE_ROOT}/tests
                           ${SOURCE_ROOT}/tests/support/windows/include)
# GCC 12 at -O2 warns of overlaps and bounds in the standard library's own copies, inlined
# into the tests (known false alarms).
target_compile_options(cerebrix_tests PRIVATE -include ${SOURCE_ROOT}/tests/support/windows/posix_shims.h
  -Wno-restrict -Wno-array-bounds -Wno-stringop-overread)
link_game(cerebrix_tests headless)
target_link_libraries(cerebrix_tests PRIVATE gtest gtest_main gmock)
# Under wine the build machine's folders are on drive Z:.
target_compile_definitions(cerebrix_tests PRIVATE
  CEREBRIX_SOURCE_DIR="Z:${SOURCE_ROOT}"
  CEREBRIX_BINARY_DIR="Z:${CMAKE_BINARY_DIR}")
add_dependencies(cerebrix_tests cerebrix cerebrix-headless cerebrix-solve)
