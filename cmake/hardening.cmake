# Every program hardened as Debian builds its packages: stack protector, fortified C library
# calls (which need the optimiser, so not in Debug builds), position-independent executables,
# relocations read-only and bound at start. ELF on Linux only: the browser and other systems'
# linkers have rules of their own.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong
                      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
