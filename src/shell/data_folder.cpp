// The data folder: the cerebrix folder in the user's data folder, made, entered.
#include "shell/data_folder.h"

#include <string>
#include <system_error>

#include "platform/path_text.h"
#include "platform/user_data_folder.h"

namespace fs = std::filesystem;

// Finds the player's folder, creates it with its missing parents and makes it the working
// directory, so relative file names resolve there afterwards.
fs::path DataFolderPath() {
    const fs::path base = platform::UserDataFolder();
    // An empty base must stay empty: joined with the name it would become a relative folder inside
    // the current one.
    return base.empty() ? fs::path() : base / "cerebrix";
}

bool EnterDataFolder(std::string& error) {
    const fs::path folder = DataFolderPath();
    if (folder.empty()) {
        error = "cannot find the data folder: " + platform::UserDataFolderUnset();
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The second test of `ec` keeps is_directory's own error from being replaced.
    if (!ec && !fs::is_directory(folder, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (!ec) fs::current_path(folder, ec);
    if (ec) {
        error = "cannot use the data folder " + platform::PathText(folder) + ": " + ec.message();
        return false;
    }
    return true;
}
