# Values fixed for a build and never stored in the settings files.
set(CEREBRIX_CREATOR_NAME "The Cerebrix team" CACHE STRING "Creator shown in the About box")
set(CEREBRIX_CONTACT_ADDRESS "cerebrix@example.org" CACHE STRING "Support contact written to error.log")
set(CEREBRIX_SCRAMBLE_KEY "Qz7#mKp" CACHE STRING "Key text of the password store (7 printable characters)")
# The desktop id: the menu entry's, the icons' and metainfo's names and the window's class.
set(CEREBRIX_APP_ID org.example.cerebrix)
set(CEREBRIX_PASSWORD_RESET_CODE "LANTERNS" CACHE STRING "Reset code of the password store (8 upper-case letters)")

string(LENGTH "${CEREBRIX_SCRAMBLE_KEY}" _cerebrix_key_length)
if(NOT _cerebrix_key_length EQUAL 7)
  message(FATAL_ERROR "CEREBRIX_SCRAMBLE_KEY must be 7 characters long")
endif()
if(NOT CEREBRIX_PASSWORD_RESET_CODE MATCHES "^[A-Z][A-Z][A-Z][A-Z][A-Z][A-Z][A-Z][A-Z]$")
  message(FATAL_ERROR "CEREBRIX_PASSWORD_RESET_CODE must be 8 upper-case letters")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${GENERATED_DIR}/build_settings.h @ONLY)
