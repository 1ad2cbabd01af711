// The first start of an installed game: the language of the locale instead of the default.
#pragma once

#include <string>

// True when `configFileName` is the default configuration and no file of that name exists yet
// (an explicit -c, or a file that is there but unreadable, is never a first start).
bool IsFirstStart(const std::string& configFileName);

// Sets the language from the locale and writes the configuration with it, so later starts keep
// it; a configuration that cannot be written leaves the language for this run only.
void TakeLanguageFromLocale(const std::string& configFileName);
