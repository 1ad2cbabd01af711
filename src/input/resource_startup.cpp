// The resource start-up: fills the pictures, cursor shapes, message icons and fonts.
#include "input/resource_startup.h"

#include <algorithm>
#include <cstring>

#include "files/random.h"
#include "graphics/builtin_data.h"
#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/mouse.h"

int16_t cursorIds[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
uint8_t messageIcons[5][128] = {};

namespace {

constexpr int16_t kPointedHotSpot = 6;  // the magnifier and the check-box cursor
constexpr int16_t kLargeFontSlot = 1;
constexpr int16_t kDigitFontSlot = 2;

void LoadPictures(int first, int last) {
    for (int number = first; number <= last; ++number) Picture(number).Load(PictureData(number));
}

}  // namespace

void ResourceStartup() {
    SeedRandomFromClock();
    LoadPictures(4, 35);
    // Takes its limits from the screen size, so the graphics mode must be open by now.
    mouse.Enable();

    for (int id = 0; id < kBuiltinCursorCount; ++id) {
        CursorShape shape{};
        std::copy_n(CursorShapeData(id), shape.size(), shape.begin());
        // Two shapes point with an inner pixel, 6 right and 6 down; the others with their top-left
        // corner.
        const int16_t hot = id == kCursorMagnifier || id == kCursorCheckBox ? kPointedHotSpot : 0;
        // The ids match the loop index only while the mouse has no earlier shapes, so the returned
        // id is kept.
        cursorIds[id] = mouse.AddCursor(shape, hot, hot);
    }
    for (int n = 0; n < kBuiltinIconCount; ++n) {
        std::memcpy(messageIcons[n], IconShapeData(n), kShapeBytes);
    }

    LoadPictures(36, 45);
    LoadPictures(1, 3);
    // Slot 0 is not filled here. Running this again would keep the fonts already registered but
    // append the cursor shapes a second time under new ids.
    registerfont(kLargeFontSlot, LargeFontData());
    registerfont(kDigitFontSlot, DigitFontData());
}
