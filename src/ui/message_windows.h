// The program's shared message windows; the shell defines them in its fixed construction order.
#pragma once

#include <cstdint>

#include "ui/edit.h"
#include "ui/msg_window.h"

extern mEdit fileNameEdit;         // the entry element of the file-name window
extern mMsgWindow messageWindow;   // the general message window
extern mMsgWindow fileNameWindow;  // the file-name window, holding fileNameEdit

// The colours start-up gives the long-lived windows in the 256-colour modes.
void SetWindowColors256(mWindow& window, int16_t titleBar, int16_t titleText);
