// The local date and time as text.
#include "files/date_time.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace {
// Turns one reading of the local clock into text, with the seconds included. The string form of
// FormatDateTime wraps the buffer form, so both give the same text.
constexpr std::size_t kDateTimeMax = 32;
constexpr std::size_t kClockTimeMax = 9;
}  // namespace

void FormatDateTime(char* buffer) {
    if (!buffer) return;
    const platform::LocalTime t = platform::Now();
    std::snprintf(buffer, kDateTimeMax, "%d.%02d.%d %02d:%02d:%02d", t.day, t.month, t.year, t.hour,
                  t.minute, t.second);
}

std::string FormatDateTime() {
    char buffer[kDateTimeMax];
    FormatDateTime(buffer);
    return buffer;
}

void FormatClockTime(char* buffer) {
    if (!buffer) return;
    const platform::LocalTime t = platform::Now();
    char text[kDateTimeMax];
    std::snprintf(text, sizeof text, "%02d %02d %02d", t.hour, t.minute, t.second);
    // "09 05 41" takes 8 bytes and the terminator the ninth; longer text is cut to fit the
    // caller's buffer.
    const std::size_t length = std::min(std::strlen(text), kClockTimeMax - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}
