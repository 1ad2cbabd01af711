# A small program that shows the palette through the window backend; the window test runs it.
add_executable(cerebrix-window-probe src/platform/sdl/probe/window_probe.cpp)
target_link_libraries(cerebrix-window-probe PRIVATE platform_sdl platform_common SDL2::SDL2)
cmake_language(DEFER CALL add_dependencies cerebrix_tests cerebrix-window-probe)
