# The programs: each executable's entry calls the shell's CerebrixMain, linked with a backend.
add_executable(cerebrix src/platform/sdl/main.cpp)
target_link_libraries(cerebrix PRIVATE cerebrix_flags cerebrix_shell cerebrix_platform_sdl)

if(TARGET cerebrix_platform_headless)
  add_executable(cerebrix-headless src/platform/headless/main.cpp)
  target_link_libraries(cerebrix-headless PRIVATE cerebrix_flags cerebrix_shell
                        cerebrix_platform_headless)
endif()

# The puzzle checker for map authors: the game floor's readers and solver. It opens no screen,
# but the graphics floor calls the machine, so the in-memory one is linked after it.
if(TARGET cerebrix_platform_headless)
  add_executable(cerebrix-solve tools/cerebrix_solve.cpp)
  target_include_directories(cerebrix-solve PRIVATE src)  # the usage tables, header only
  target_link_libraries(cerebrix-solve PRIVATE cerebrix_flags cerebrix_game cerebrix_graphics
                        cerebrix_platform_headless)
endif()
