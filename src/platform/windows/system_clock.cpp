// The system clock in local time, by the C runtime of Windows.
#include <ctime>

#include "platform/machine_parts.h"

namespace platform {

LocalTime SystemLocalTime() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_s(&tm, &t);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// The local calendar time read back as if it were UTC: the seconds counted in local time.
long SystemLocalSeconds() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_s(&tm, &t);
    return static_cast<long>(_mkgmtime(&tm));
}

}  // namespace platform
