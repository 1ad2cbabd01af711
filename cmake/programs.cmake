# The programs: each executable's entry calls the shell's CerebrixMain, linked with a backend.
add_executable(cerebrix src/platform/sdl/main.cpp)
target_link_libraries(cerebrix PRIVATE cerebrix_flags cerebrix_shell cerebrix_platform_sdl)

if(TARGET cerebrix_platform_headless)
  add_executable(cerebrix-headless src/platform/headless/main.cpp)
  target_link_libraries(cerebrix-headless PRIVATE cerebrix_flags cerebrix_shell
                        cerebrix_platform_headless)
endif()

# The puzzle checker for map authors: the game floor's readers and solver; it opens no screen,
# but the floors below reach the machine, so it links the in-memory one.
if(TARGET cerebrix_platform_headless)
  add_executable(cerebrix-solve tools/cerebrix_solve.cpp)
  target_link_libraries(cerebrix-solve PRIVATE cerebrix_flags cerebrix_game cerebrix_platform_headless)
endif()
