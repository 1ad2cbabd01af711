// Paths as the UTF-8 text the files floor and the messages take, on any system.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// A plain string() would be the ANSI code page on Windows, not UTF-8.
inline std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

}  // namespace platform
