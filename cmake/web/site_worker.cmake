# Writes the site's service worker: its cache is named by a hash of every file it keeps, so any
# change to the site is a new version. Run by the build (cmake -P) after the other files:
#   -DSITE_DIR=folder -DTEMPLATE=service-worker.js.in -DFILES=a,b,c
string(REPLACE "," ";" FILES "${FILES}")
set(_hashes "")
set(SITE_FILES "")
foreach(_file ${FILES})
  file(SHA256 ${SITE_DIR}/${_file} _hash)
  string(APPEND _hashes "${_file} ${_hash}\n")
  if(SITE_FILES)
    string(APPEND SITE_FILES ", ")
  endif()
  string(APPEND SITE_FILES "'./${_file}'")
endforeach()
file(READ ${TEMPLATE} _template)
string(APPEND _hashes "${_template}")
string(SHA256 _version "${_hashes}")
string(SUBSTRING ${_version} 0 16 SITE_VERSION)
configure_file(${TEMPLATE} ${SITE_DIR}/service-worker.js @ONLY)
