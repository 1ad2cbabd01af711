// ObjectMouse: driver polling, button edges, the software cursor and its shapes.
#include "input/mouse.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/graph.h"
#include "input/border.h"
#include "platform/platform.h"

namespace {

constexpr int16_t kShapeSize = 16;
constexpr int kBandRows = 4;
constexpr int kBands = 4;
constexpr int kNoMouseStatus = 1;

constexpr int kLeftBit = 1;
constexpr int kRightBit = 2;
constexpr int kMiddleBit = 4;

// Takes an int so that position plus motion is limited before it is narrowed to 16 bits. The upper
// limit must not be below 0.
int16_t Clamp(int value, int16_t high) {
    return static_cast<int16_t>(std::clamp(value, 0, int{high}));
}

}  // namespace

// The reset is tried only when a driver is present, and a failed reset counts as no mouse. NoMouse
// is virtual, but called from here it runs this class's version even for a derived object.
ObjectMouse::ObjectMouse(bool exitIfMissing) {
    present = platform::MousePresent() && platform::MouseReset();
    if (!present && exitIfMissing) NoMouse();
    // Starts as the identity map, so shapes show their own colour numbers until an entry is
    // changed.
    for (int i = 0; i < 16; ++i) colorMap[i] = static_cast<int16_t>(i);
}

void ObjectMouse::NoMouse() {
    std::exit(kNoMouseStatus);
}

// Needs the graphics mode open, since the limits come from its size; a change to another size
// needs another call. Without a driver the object stays inactive and Update does nothing.
void ObjectMouse::Enable() {
    if (!present) return;
    maxX = getmaxx();
    maxY = getmaxy();
    platform::MouseSetLimits(0, maxX, 0, maxY);
    active = true;
}

void ObjectMouse::Update() {
    if (!active) return;
    const int buttons = platform::MouseButtons();
    // The old states must be kept before the new ones are read, or no edge would be found.
    prevLeft = leftDown;
    prevMiddle = middleDown;
    prevRight = rightDown;
    leftDown = (buttons & kLeftBit) != 0;
    rightDown = (buttons & kRightBit) != 0;
    middleDown = (buttons & kMiddleBit) != 0;

    int dx = 0, dy = 0;
    platform::MouseMotion(dx, dy);
    mickeyX = static_cast<int16_t>(dx);
    mickeyY = static_cast<int16_t>(dy);
    // Motion beyond an edge is dropped, not stored: after pushing far past the right edge, a
    // motion of -5 moves the cursor 5 pixels at once.
    x = Clamp(x + mickeyX, maxX);
    y = Clamp(y + mickeyY, maxY);

    // An edge lasts for one Update: a button held over three calls counts as pressed in the first
    // only, and as released in the first call after it is let go.
    leftPressed = leftDown && !prevLeft;
    leftReleased = prevLeft && !leftDown;
    middlePressed = middleDown && !prevMiddle;
    middleReleased = prevMiddle && !middleDown;
    rightPressed = rightDown && !prevRight;
    rightReleased = prevRight && !rightDown;
}

void ObjectMouse::ShowCursor() {
    // The old cursor must go first, or the new save would take its pixels as background.
    background.Restore();
    // Right after construction current is 0 with no shapes; the old program read the empty
    // tables then. Any index outside the set counts as no shape.
    if (current < 0 || current >= shapeCount) return;

    // Shifts the shape so that its hot spot falls on the position: x 100 with a hot spot of 6
    // draws from column 94.
    const int16_t left = static_cast<int16_t>(x - hotX[current]);
    const int16_t top = static_cast<int16_t>(y - hotY[current]);
    // The old program always saved into its 16 x 16 buffer; a hot spot outside the shape
    // makes getimage write a larger rectangle, so the saved block follows what it writes.
    const Rect under{std::max<int16_t>(left, 0), std::max<int16_t>(top, 0),
                     std::min<int16_t>(static_cast<int16_t>(left + kShapeSize - 1), maxX),
                     std::min<int16_t>(static_cast<int16_t>(top + kShapeSize - 1), maxY)};
    // A cursor drawn without a saved background could not be removed again, so a failed save draws
    // nothing.
    if (!background.Save(under)) return;
    DrawShape(shapes[current].data(), left, top);
    shown = true;
}

void ObjectMouse::HideCursor() {
    background.Restore();
    shown = false;
}

// The shapes, ids and hot spots share one index, so all four lists must grow together, along with
// shapeCount.
int16_t ObjectMouse::AddCursor(CursorShape shape, int16_t hotSpotX, int16_t hotSpotY) {
    shapes.push_back(shape);
    ++shapeCount;

    int16_t id = 0;
    while (std::find(ids.begin(), ids.end(), id) != ids.end()) ++id;

    ids.push_back(id);
    hotX.push_back(hotSpotX);
    hotY.push_back(hotSpotY);
    return id;
}

// Stores the index, not the id, and draws nothing; the next ShowCursor uses the new shape.
void ObjectMouse::SetCursor(int16_t id) {
    if (id < 0) {
        current = -1;
        return;
    }
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found != ids.end()) current = static_cast<int16_t>(found - ids.begin());
}

int16_t ObjectMouse::GetCursor() const {
    return current >= 0 && current < shapeCount ? ids[current] : -1;
}

void ObjectMouse::DrawShape(const uint8_t* shape, int16_t left, int16_t top) const {
    for (int band = 0; band < kBands; ++band) {
        for (int column = 0; column < kShapeSize; ++column) {
            // Each word holds four pixels of one column, top row in the lowest 4 bits. Band 2,
            // column 5 is word 37, bytes 74 and 75, and covers rows 8 to 11.
            const int word = band * kShapeSize + column;
            const unsigned pixels = shape[2 * word] | (shape[2 * word + 1] << 8);
            for (int n = 0; n < kBandRows; ++n) {
                const int16_t color = colorMap[(pixels >> (4 * n)) & 0xF];
                // Transparency is tested after the mapping, so any pixel value whose colorMap
                // entry is 0 leaves the screen untouched.
                if (color != 0) {
                    putpixel(static_cast<int16_t>(left + column),
                             static_cast<int16_t>(top + band * kBandRows + n), color);
                }
            }
        }
    }
}

int16_t ObjectMouse::FindArea(int16_t count, const Rect* rectangles) const {
    for (int16_t i = 0; i < count; ++i) {
        const Rect& r = rectangles[i];
        // Edges do not count: left 10 and right 20 match x from 11 to 19. Where rectangles
        // overlap, the earlier one wins.
        if (r.left < x && x < r.right && r.top < y && y < r.bottom) return i;
    }
    return -1;
}

int16_t ObjectMouse::FindArea(const oBorder* areas) const {
    // An empty list passes a null pointer with count 0, which the loop never reads.
    return FindArea(areas->Count(), areas->Items());
}

void ObjectMouse::MouseVersion(int* major, int* minor, int* type, int* irq) {
    const platform::MouseInfo info = platform::MouseVersionInfo();
    *major = info.major & 0xFF;
    *minor = info.minor & 0xFF;
    *type = info.type & 0xFF;
    *irq = info.irq & 0xFF;
}
