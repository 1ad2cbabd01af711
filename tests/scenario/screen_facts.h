// What a player sees, worked out for checking shots: text pixels, message window placement.
#pragma once

#include "scenario/scenario_run.h"

namespace scenario {

// Lit pixels of a text drawn at size 1 in a font given in registerfont's form.
int GlyphPixels(const void* fontData, const char* text);

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A message window as Show places it centred on (x, y), its title in the 8 x 8 font.
struct MessageLayout {
    Box window;
    int pitch = 0;
    int buttons = 0;
    // Centre of button i (1..n).
    int ButtonX(int i) const { return window.left + pitch * i - pitch / 2; }
    int ButtonY() const { return window.bottom - 13; }
};
MessageLayout LayOutMessage(int x, int y, const char* title, const char* text, int n,
                            const char* const* labels);

// Pixels of colour `color` in the message text line of a window laid out as `layout`.
int MessageTextPixels(const Shot& shot, const MessageLayout& layout, int color);

}  // namespace scenario
