// The program shell's long-lived objects (in static_objects.cpp) and the display found.
#pragma once

#include <cstdint>

#include "shell/string_collection.h"
#include "ui/edit.h"
#include "ui/msg_window.h"

// In their order of construction; destroyed in the reverse order.
extern mEdit fileNameEdit;              // the entry element of the file-name window
extern mStringCollection keywordTable;  // command-line keywords; the position is the meaning
extern mMsgWindow messageWindow;        // the general message window
extern mMsgWindow fileNameWindow;       // the file-name window, holding fileNameEdit

// What start-up recorded about the open display; unchanged afterwards.
struct DisplayRecord {
    int16_t driver = 0;
    int16_t mode = 0;
    int16_t maxColor = 0;
    int16_t width = 0;   // getmaxx
    int16_t height = 0;  // getmaxy
    int16_t centerX = 0;
    int16_t centerY = 0;
};
extern DisplayRecord displayRecord;
