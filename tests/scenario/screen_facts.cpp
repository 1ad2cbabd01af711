// What a player sees, worked out for checking shots: text pixels, message window placement.
#include "scenario/screen_facts.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace scenario {

namespace {
// Works out from font data and text sizes how many pixels a text should light and where a message
// window should lie, so that a test can compare the first with what MessageTextPixels counts in a
// shot inside the second.
constexpr int kSmallGlyph = 8;
constexpr int kTitleBar = 16;

int SmallTextWidth(const char* text) {
    return kSmallGlyph * static_cast<int>(std::strlen(text));
}
}  // namespace

int GlyphPixels(const void* fontData, const char* text) {
    const auto* bytes = static_cast<const uint8_t*>(fontData);
    int32_t rows = 0;
    std::memcpy(&rows, bytes, sizeof rows);
    const uint8_t* masks = bytes + 8;
    int lit = 0;
    for (const char* c = text; *c; ++c) {
        // The cast to uint8_t keeps letters above 127 from becoming negative indexes; each glyph
        // takes 4 bytes a row.
        const uint8_t* glyph = masks + static_cast<size_t>(static_cast<uint8_t>(*c)) * rows * 4;
        for (int r = 0; r < rows; ++r) {
            uint32_t mask = 0;
            std::memcpy(&mask, glyph + r * 4, sizeof mask);
            lit += std::popcount(mask);
        }
    }
    return lit;
}

MessageLayout LayOutMessage(int x, int y, const char* title, const char* text, int n,
                            const char* const* labels) {
    int pitch = 0;
    for (int i = 1; i <= n; ++i) {
        pitch = std::max(pitch, SmallTextWidth(labels[i]) + 4);
        // Two characters give 2 * 8 + 4 = 20 and keep it; one gives 12 and becomes 30.
        if (pitch < 20) pitch = 30;
    }
    int content = std::max(SmallTextWidth(title) + 32, SmallTextWidth(text));
    content = std::max(content, pitch * n);
    MessageLayout layout;
    // (16 + 43) / 2 is 29, so with both edges included the window is 59 rows high.
    layout.window = {x - 6 - content / 2, y - (kTitleBar + 43) / 2, x + content / 2 + 6,
                     y + (kTitleBar + 43) / 2};
    layout.buttons = n;
    layout.pitch = n > 0 ? content / n : 0;
    return layout;
}

int MessageTextPixels(const Shot& shot, const MessageLayout& layout, int color) {
    const Box& w = layout.window;
    const int top = w.top + kTitleBar + 8;
    return shot.Count(w.left + 6, top, w.right - 6, top + kSmallGlyph - 1, color);
}

}  // namespace scenario
