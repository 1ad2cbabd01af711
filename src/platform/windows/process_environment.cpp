// This process's environment switches on Windows, where the language a player reads is the
// display language of the account, not a locale variable.
#include <windows.h>

#include <cstdlib>

#include "platform/environment.h"

namespace platform {

const Environment& ProcessEnvironment() {
    static const Environment environment = [] {
        const auto lookup = [](const char* name) { return std::getenv(name); };
        Environment read = ParseEnvironment(lookup);
        // A locale variable set (a POSIX shell's) still decides, as on other systems.
        bool variableSet = false;
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = lookup(name);
            variableSet = variableSet || (value != nullptr && value[0] != '\0');
        }
        if (!variableSet)
            read.russianLocale = PRIMARYLANGID(::GetUserDefaultUILanguage()) == LANG_RUSSIAN;
        return read;
    }();
    return environment;
}

}  // namespace platform
