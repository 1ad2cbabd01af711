// The user's data folder on Windows: %APPDATA%, else the roaming folder the shell knows.
#include "platform/user_data_folder.h"

#include <shlobj.h>
#include <windows.h>

#include <cwchar>

namespace fs = std::filesystem;

namespace platform {

fs::path UserDataFolder() {
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    if (appData != nullptr && fs::path(appData).is_absolute()) return fs::path(appData);
    wchar_t* known = nullptr;
    fs::path folder;
    if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &known) == S_OK) folder = known;
    ::CoTaskMemFree(known);
    return folder.is_absolute() ? folder : fs::path();
}

std::string UserDataFolderUnset() {
    return "APPDATA is not an absolute path and Windows names no application data folder";
}

}  // namespace platform
