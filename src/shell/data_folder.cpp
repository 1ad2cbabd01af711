// The data folder: found from the environment as the XDG base directories say, made, entered.
#include "shell/data_folder.h"

#include <string>
#include <system_error>

#include "platform/environment.h"

namespace fs = std::filesystem;

namespace {

// An environment value that names an absolute path, or an empty path.
fs::path AbsoluteOrEmpty(const std::string& value) {
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

}  // namespace

fs::path DataFolderPath() {
    const platform::Environment& environment = platform::ProcessEnvironment();
    fs::path base = AbsoluteOrEmpty(environment.dataHome);
    if (base.empty()) {
        const fs::path home = AbsoluteOrEmpty(environment.home);
        if (home.empty()) return {};
        base = home / ".local" / "share";
    }
    return base / "cerebrix";
}

bool EnterDataFolder(std::string& error) {
    const fs::path folder = DataFolderPath();
    if (folder.empty()) {
        error = "cannot find the data folder: neither XDG_DATA_HOME nor HOME is an absolute path";
        return false;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && !fs::is_directory(folder, ec) && !ec)
        ec = std::make_error_code(std::errc::not_a_directory);
    if (!ec) fs::current_path(folder, ec);
    if (ec) {
        error = "cannot use the data folder " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}
