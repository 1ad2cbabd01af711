# The programs, one main each in src/programs/: the game's entries call the shell's
# CerebrixMain, linked with a backend.
add_executable(cerebrix src/programs/cerebrix_main.cpp)
target_include_directories(cerebrix PRIVATE ${CEREBRIX_VIEW_programs} ${GENERATED_DIR})
target_link_libraries(cerebrix PRIVATE cerebrix_flags cerebrix_shell cerebrix_platform_sdl)

if(TARGET cerebrix_platform_headless)
  add_executable(cerebrix-headless src/programs/headless_main.cpp)
  target_include_directories(cerebrix-headless PRIVATE ${CEREBRIX_VIEW_programs} ${GENERATED_DIR})
  target_link_libraries(cerebrix-headless PRIVATE cerebrix_flags cerebrix_shell
                        cerebrix_platform_headless)
endif()

# The puzzle checker for map authors: the puzzle floor's readers and solver and what lies below
# them, no screen and no machine. The usage tables it prints are header only.
add_executable(cerebrix-solve src/programs/cerebrix_solve.cpp)
target_include_directories(cerebrix-solve PRIVATE ${CEREBRIX_VIEW_programs} ${GENERATED_DIR})
# Its searches race on threads of their own.
find_package(Threads REQUIRED)
target_link_libraries(cerebrix-solve PRIVATE cerebrix_flags cerebrix_puzzle Threads::Threads)
# It is run once a file, often on small puzzles, where loading the shared C++ library took half
# of its time.
if(NOT CEREBRIX_SANITIZE AND NOT EMSCRIPTEN AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_link_options(cerebrix-solve PRIVATE -static-libstdc++ -static-libgcc)
endif()
