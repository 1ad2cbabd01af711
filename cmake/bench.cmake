# Benchmarks (`make bench`), when Google Benchmark is installed; never under the sanitizers.
find_package(benchmark QUIET)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
list(FILTER BENCH_SOURCES EXCLUDE REGEX "/bench_window.*\\.cpp$")  # a program of its own, below
if(benchmark_FOUND AND BENCH_SOURCES AND NOT CEREBRIX_SANITIZE)
  add_executable(cerebrix_bench ${BENCH_SOURCES})
  target_link_libraries(cerebrix_bench PRIVATE cerebrix_flags cerebrix_shell cerebrix_platform_headless
                        cerebrix_test_support benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(cerebrix_bench PRIVATE CEREBRIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()

# `make bench-window`: the window program and a peer measured on a virtual display (XTest).
find_package(X11)
if(X11_FOUND AND X11_XTest_FOUND)
  add_executable(cerebrix-bench-window bench/bench_window.cpp bench/bench_window_floor.cpp)
  target_link_libraries(cerebrix-bench-window PRIVATE cerebrix_flags cerebrix_test_support X11::X11
                        X11::Xtst)
  target_compile_definitions(cerebrix-bench-window PRIVATE CEREBRIX_BINARY_DIR="${CMAKE_BINARY_DIR}")
endif()
