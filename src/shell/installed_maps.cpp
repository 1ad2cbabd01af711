// Where an installed tree keeps the shipped maps: PREFIX/share/cerebrix/maps beside PREFIX/bin.
#include "platform/program_folder.h"
#include "shell/starter_maps.h"

ShippedMaps InstalledMaps() {
    const std::filesystem::path programs = platform::ProgramFolder();
    if (programs.empty()) return {};
    return {programs.parent_path() / "share" / "cerebrix" / "maps", false};
}
