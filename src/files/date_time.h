// The local date and time as text for the error log and the game-screen clock.
#pragma once

#include <string>

// "7.03.2003 09:05:41"; buffer of at least 32 bytes, null ignored.
void FormatDateTime(char* buffer);
std::string FormatDateTime();
// "09 05 41"; buffer of at least 9 bytes, null ignored.
void FormatClockTime(char* buffer);
