// The program's command line as UTF-8, as the rest of the program takes every host text.
#pragma once

namespace platform {

// Makes `argv` the arguments in UTF-8: as given where the system passes them so (Linux); on
// Windows, whose narrow arguments are in the ANSI code page, read again from the wide command
// line. The new strings live as long as the program.
void Utf8Arguments(int& argc, char**& argv);

}  // namespace platform
