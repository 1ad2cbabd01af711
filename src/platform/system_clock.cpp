// The system clock in local time.
#include <ctime>

#include "platform/machine_parts.h"

namespace platform {

// Takes one reading of the clock and shifts the fields localtime_r counts from 1900 and from zero,
// so year 124, month 0 becomes 2024, 1.
LocalTime SystemLocalTime() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Adding the zone's offset from UTC gives seconds on the local clock: at UTC+2, 7200 more than t.
long SystemLocalSeconds() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<long>(t + tm.tm_gmtoff);
}

}  // namespace platform
