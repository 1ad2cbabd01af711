// The start-up sequence: from the command line to the main menu, whose end is the program's.
#pragma once

#include <cstdint>

class mWindow;

// The colours start-up gives the long-lived windows in the 256-colour modes.
void SetWindowColors256(mWindow& window, int16_t titleBar, int16_t titleText);

// Runs start-up and then the main menu; returns the exit status (1 without graphics or mouse).
int StartUp(int argc, char** argv);
