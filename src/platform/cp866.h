// Text from the host (UTF-8) to the program's code page 866.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The code page 866 byte for a Unicode character; -1 when it has none.
int UnicodeToCp866(char32_t c);

// Converts UTF-8 text; characters without a code and malformed bytes are dropped.
std::string Utf8ToCp866(std::string_view utf8);

}  // namespace platform
