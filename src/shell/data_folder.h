// The player's own data folder that --home works in.
#pragma once

#include <filesystem>
#include <string>

// $XDG_DATA_HOME/cerebrix, or ~/.local/share/cerebrix when XDG_DATA_HOME is unset, empty or
// relative (%APPDATA%\cerebrix on Windows); empty when there is no home folder to put it in.
std::filesystem::path DataFolderPath();

// Makes the data folder when missing and works in it from now on; false, with the reason in
// `error`, when it cannot be made or entered.
bool EnterDataFolder(std::string& error);
