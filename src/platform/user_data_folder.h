// Where the system keeps a user's program data: the base of the --home folder.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// $XDG_DATA_HOME, or ~/.local/share when XDG_DATA_HOME is unset, empty or relative; on
// Windows %APPDATA% (the roaming application data). Empty when the environment names none.
std::filesystem::path UserDataFolder();
// Why UserDataFolder is empty, for the player.
std::string UserDataFolderUnset();

}  // namespace platform
