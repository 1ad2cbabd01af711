# The window scenario test closes the program's window the way a window manager does (X11).
find_package(X11 REQUIRED)
cmake_language(DEFER CALL target_link_libraries cerebrix_tests PRIVATE X11::X11)
