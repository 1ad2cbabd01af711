# The libraries the Windows build links, built once from Debian's own source packages into
# DEPS (cmake -P with -DDEPS=... -DJOBS=...). Each file is checked against the SHA-256 that
# bookworm's signed source index gives for it before anything in it is unpacked or run; a
# library already built with the same files is kept.
cmake_minimum_required(VERSION 3.25)

set(POOL "http://deb.debian.org/debian/pool/main")
set(TOOLCHAIN ${CMAKE_CURRENT_LIST_DIR}/toolchain.cmake)
if(NOT JOBS)
  set(JOBS 2)
endif()

# Each file of the pool folder DIR given as name and SHA-256 pairs, into DEPS/downloads; a file
# kept from an earlier run is checked again.
function(fetch_checked dir)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs file hash)
    set(local ${DEPS}/downloads/${file})
    if(EXISTS ${local})
      file(SHA256 ${local} have)
      if(NOT have STREQUAL hash)
        file(REMOVE ${local})
      endif()
    endif()
    if(NOT EXISTS ${local})
      message(STATUS "Downloading ${file}")
      file(DOWNLOAD ${POOL}/${dir}/${file} ${local}.part EXPECTED_HASH SHA256=${hash}
           STATUS status TLS_VERIFY ON)
      list(GET status 0 code)
      if(NOT code EQUAL 0)
        file(REMOVE ${local}.part)
        message(FATAL_ERROR "Cannot download ${file}: ${status}")
      endif()
      file(RENAME ${local}.part ${local})
    endif()
  endwhile()
endfunction()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " shown)
    message(FATAL_ERROR "Failed (${rc}): ${shown}")
  endif()
endfunction()

# Unpacks ORIG (and DEBIAN's patches in series order) into SOURCE, then configures, builds and
# installs it into DEPS/root with the cross toolchain.
function(build_library name stamp orig debian source)
  set(stamp "${stamp};${ARGN}")  # the options too: a change of them builds it again
  if(EXISTS ${DEPS}/${name}.stamp)
    file(READ ${DEPS}/${name}.stamp done)
    if(done STREQUAL stamp)
      return()
    endif()
  endif()
  message(STATUS "Building ${name} for Windows")
  set(work ${DEPS}/work/${name})
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  file(ARCHIVE_EXTRACT INPUT ${DEPS}/downloads/${orig} DESTINATION ${work})
  if(debian)
    file(ARCHIVE_EXTRACT INPUT ${DEPS}/downloads/${debian} DESTINATION ${work}/${source})
    file(STRINGS ${work}/${source}/debian/patches/series patches REGEX "^[^#]")
    foreach(patch ${patches})
      run(patch -s -d ${work}/${source} -p1 -i ${work}/${source}/debian/patches/${patch})
    endforeach()
  endif()
  run(${CMAKE_COMMAND} -S ${work}/${source} -B ${work}/build -DCMAKE_BUILD_TYPE=Release
      -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DCEREBRIX_WINDOWS_DEPS=${DEPS}/root
      -DCMAKE_INSTALL_PREFIX=${DEPS}/root ${ARGN})
  run(${CMAKE_COMMAND} --build ${work}/build -j ${JOBS})
  run(${CMAKE_COMMAND} --install ${work}/build)
  file(REMOVE_RECURSE ${work})
  file(WRITE ${DEPS}/${name}.stamp "${stamp}")
endfunction()

# libsdl2 2.26.5+dfsg-1 (bookworm)
set(sdl_files
  libsdl2_2.26.5+dfsg.orig.tar.gz b3f2c822151804125d08db94c65852f711c2e5df2145a59da120748dc32eb9c3
  libsdl2_2.26.5+dfsg-1.debian.tar.xz 45a0454e18b1bea85960d090e691c39216442610e600a6aec7cc99de525f4158)
fetch_checked(libs/libsdl2 ${sdl_files})
build_library(sdl2 "${sdl_files}" libsdl2_2.26.5+dfsg.orig.tar.gz
  libsdl2_2.26.5+dfsg-1.debian.tar.xz SDL2-2.26.5
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
  # The game opens SDL's video and its events alone.
  -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF
  -DSDL_POWER=OFF -DSDL_LOCALE=OFF)

# libpng1.6 1.6.39-2+deb12u5 (bookworm, with its security fixes), over the zlib of Debian's
# libz-mingw-w64-dev: the in-memory machine (the puzzle checker's, the tests') writes PNG shots.
  set(png_files
    libpng1.6_1.6.39.orig.tar.gz a00e9d2f2f664186e4202db9299397f851aea71b36a35e74910b8820e380d441
    libpng1.6_1.6.39-2+deb12u5.debian.tar.xz ab14906eda9fddf14cbb1e589b9ba7439c22e233dc3c5e3cf9356c9625565a82)
  fetch_checked(libp/libpng1.6 ${png_files})
  build_library(png "${png_files}" libpng1.6_1.6.39.orig.tar.gz
    libpng1.6_1.6.39-2+deb12u5.debian.tar.xz libpng-1.6.39
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
    -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a
    -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include)
