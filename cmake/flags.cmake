# Warnings and sanitizers for the project's own targets, which link cerebrix_flags; imported
# and generated code keeps its own flags.
add_library(cerebrix_flags INTERFACE)
target_compile_options(cerebrix_flags INTERFACE -Wall -Wextra $<$<BOOL:${CEREBRIX_WERROR}>:-Werror>)
if(CEREBRIX_SANITIZE)
  target_compile_options(cerebrix_flags INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(cerebrix_flags INTERFACE -fsanitize=address,undefined)
endif()
