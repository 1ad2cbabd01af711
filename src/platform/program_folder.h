// Where the running program's file is, for the files installed beside it.
#pragma once

#include <filesystem>

namespace platform {

// The folder holding the program's executable; empty when the system does not say.
std::filesystem::path ProgramFolder();

}  // namespace platform
