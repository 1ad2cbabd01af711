// The start-up sequence: from the command line to the main menu, whose end is the program's.
#pragma once

#include <cstdint>

// How a start with no configuration file yet chooses its language.
enum class FirstStartLanguage {
    Russian,     // the original's default, and nothing is written
    FromLocale,  // the locale's, written into a fresh DEFAULT.CFG (--home, the browser)
};

// Runs start-up and then the main menu; returns the exit status (1 without graphics or mouse).
int StartUp(int argc, char** argv, FirstStartLanguage firstStart = FirstStartLanguage::Russian);
