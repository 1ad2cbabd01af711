// Text as Windows' wide calls take it: the program's UTF-8 host names and back.
#pragma once

#include <string>

namespace platform {

// UTF-16 of UTF-8 `text`; ill-formed bytes become U+FFFD, as the system would show them.
std::wstring Utf16(const std::string& text);
// UTF-8 of UTF-16 `text`.
std::string Utf8(const std::wstring& text);

}  // namespace platform
