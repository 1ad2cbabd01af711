# libFuzzer targets for the file readers (CEREBRIX_FUZZ, clang only): `fuzzers` builds them,
# `ctest -L fuzz` runs each for a fixed number of inputs from its seed corpus.
if(NOT CEREBRIX_FUZZ OR NOT BUILD_TESTING)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "CEREBRIX_FUZZ needs clang (CC=clang CXX=clang++)")
endif()

set(CEREBRIX_FUZZ_RUNS 20000 CACHE STRING "Inputs each fuzz test tries")
set(_fuzz_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

# The code under test carries the fuzzer's coverage instrumentation and the sanitizers.
# (The programs floor holds only entry points, no library.)
foreach(_floor ${CEREBRIX_FLOORS} shell_objects platform_headless)
  set(_lib cerebrix_${_floor})
  if(NOT TARGET ${_lib})
    continue()
  endif()
  target_compile_options(${_lib} PRIVATE -fsanitize=fuzzer-no-link ${_fuzz_sanitizers})
  target_link_options(${_lib} INTERFACE -fsanitize=address,undefined)
endforeach()

add_custom_target(fuzzers)
# Each target and the floor of the reader it feeds.
foreach(_target config:files map:game game:game password:files puzzle_text:game)
  string(REPLACE ":" ";" _pair ${_target})
  list(GET _pair 0 _target)
  list(GET _pair 1 _floor)
  set(_name fuzz_${_target})
  add_executable(${_name} ${CMAKE_SOURCE_DIR}/tests/fuzz/${_target}_fuzz.cpp)
  target_include_directories(${_name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz)
  target_compile_options(${_name} PRIVATE -fsanitize=fuzzer ${_fuzz_sanitizers})
  target_link_options(${_name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${_name} PRIVATE cerebrix_flags cerebrix_${_floor} cerebrix_platform_headless)
  add_dependencies(fuzzers ${_name})

  # Each run works in its own folder: the readers may write "error.log" and the store files.
  set(_work ${CMAKE_BINARY_DIR}/fuzz-work/${_target})
  set(_found ${CMAKE_BINARY_DIR}/fuzz-found/${_target})
  file(MAKE_DIRECTORY ${_work} ${_found})
  add_test(NAME ${_name}
    COMMAND ${_name} -runs=${CEREBRIX_FUZZ_RUNS} -seed=1 -max_len=1024 ${_found}
            ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${_target}
    WORKING_DIRECTORY ${_work})
  set_tests_properties(${_name} PROPERTIES LABELS fuzz TIMEOUT 600)
endforeach()
