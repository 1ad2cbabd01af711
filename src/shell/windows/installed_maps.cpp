// Where the unzipped folder keeps the shipped maps: maps\ beside cerebrix.exe.
#include "platform/program_folder.h"
#include "shell/starter_maps.h"

ShippedMaps InstalledMaps() {
    const std::filesystem::path programs = platform::ProgramFolder();
    if (programs.empty()) return {};
    return {programs / "maps", false};
}
