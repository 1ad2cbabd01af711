// The program shell's own long-lived objects (in static_objects.cpp).
#pragma once

#include "shell/string_collection.h"

// Constructed between fileNameEdit and messageWindow (ui/message_windows.h).
extern mStringCollection keywordTable;  // command-line keywords; the position is the meaning
