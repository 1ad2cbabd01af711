// File names as the host spells them: the program's code page 866 names reach it as UTF-8.
#pragma once

#include <string>

#include "files/regular_file.h"

// The UTF-8 form of a name the program holds in code page 866 (typed or stored).
std::string HostFileName(const std::string& name);
// Opens for reading the regular file a program name names: its UTF-8 form, or else the code
// page 866 form that a file copied from an old installation still has.
FilePtr OpenNamedFile(const std::string& name);
