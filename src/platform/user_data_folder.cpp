// The user's data folder as the XDG base directories say.
#include "platform/user_data_folder.h"

#include "platform/environment.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// An environment value that names an absolute path, or an empty path.
fs::path AbsoluteOrEmpty(const std::string& value) {
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

}  // namespace

fs::path UserDataFolder() {
    const Environment& environment = ProcessEnvironment();
    fs::path base = AbsoluteOrEmpty(environment.dataHome);
    if (!base.empty()) return base;
    const fs::path home = AbsoluteOrEmpty(environment.home);
    if (home.empty()) return {};
    return home / ".local" / "share";
}

std::string UserDataFolderUnset() {
    return "neither XDG_DATA_HOME nor HOME is an absolute path";
}

}  // namespace platform
