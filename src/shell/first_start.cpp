// The first start of an installed game: the language of the locale instead of the default.
#include "shell/first_start.h"

#include <filesystem>
#include <system_error>

#include "files/config_file.h"
#include "files/game_settings.h"
#include "platform/environment.h"

bool IsFirstStart(const std::string& configFileName) {
    if (configFileName != kDefaultConfigName) return false;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(configFileName, error);
    return status.type() == std::filesystem::file_type::not_found;
}

void TakeLanguageFromLocale(const std::string& configFileName) {
    const bool russian = platform::ProcessEnvironment().russianLocale;
    gameSettings.useEnglish = russian ? 0 : 1;
    gameSettings.russian = russian ? 1 : 0;
    SaveConfig(configFileName);
}
