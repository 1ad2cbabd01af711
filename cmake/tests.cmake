# The test program (every test in tests/ but the fuzzers) and what its tests run.
find_package(GTest REQUIRED)
include(GoogleTest)
# The window scenario test closes the program's window the way a window manager does (X11).
find_package(X11 REQUIRED)

# What tests, benchmarks and tools share: Xvfb, child processes and screen dumps for the real
# window, the peer generator's puzzle descriptions.
file(GLOB _support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(cerebrix_test_support STATIC ${_support_sources})
target_include_directories(cerebrix_test_support PUBLIC tests)
target_link_libraries(cerebrix_test_support PRIVATE cerebrix_flags)
target_compile_definitions(cerebrix_test_support PRIVATE CEREBRIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER TEST_SOURCES EXCLUDE REGEX "/fuzz/|/support/|/window_probe\\.cpp$")
add_executable(cerebrix_tests ${TEST_SOURCES})
target_include_directories(cerebrix_tests PRIVATE tests)
target_link_libraries(cerebrix_tests PRIVATE cerebrix_flags cerebrix_shell cerebrix_platform_headless
                      cerebrix_test_support GTest::gtest GTest::gtest_main GTest::gmock X11::X11)
target_compile_definitions(cerebrix_tests PRIVATE
  CEREBRIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  CEREBRIX_BINARY_DIR="${CMAKE_BINARY_DIR}")
gtest_discover_tests(cerebrix_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)

# A small program that shows the palette through the window backend; the window test runs it.
add_executable(cerebrix-window-probe tests/platform/window_probe.cpp)
target_link_libraries(cerebrix-window-probe PRIVATE cerebrix_flags cerebrix_platform_sdl)

add_dependencies(cerebrix_tests cerebrix cerebrix-headless cerebrix-window-probe cerebrix-solve)
