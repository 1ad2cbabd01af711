// The start-up sequence: from the command line to the main menu, whose end is the program's.
#pragma once

#include <cstdint>

// Runs start-up and then the main menu; returns the exit status (1 without graphics or mouse).
int StartUp(int argc, char** argv);
