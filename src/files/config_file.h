// The configuration file: every layout from the first version on is read; the current one written.
#pragma once

#include <cstdio>
#include <string>

inline constexpr char kDefaultConfigName[] = "DEFAULT.CFG";

// Reads the file into gameSettings; true when it opened and no read error occurred.
bool LoadConfig(const std::string& fileName);
// The same on an open stream; `fileName` is what an error-log record names.
bool LoadConfigFrom(std::FILE* in, const std::string& fileName);
// Writes the whole file from gameSettings; true when everything was written.
bool SaveConfig(const std::string& fileName);
// Whether version text `version` counts as at least `reference`.
bool VersionAtLeast(const char* version, const char* reference);
// A fresh random "xxxxxxxx.asv" into gameSettings.autosaveFileName.
void MakeAutosaveName();
