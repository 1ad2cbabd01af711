// ObjectMouse: the mouse driver, the button edges and the software cursor with its shapes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "input/rect.h"
#include "input/saved_screen.h"

class oBorder;

// A 16 x 16 picture with 4 bits a pixel: 64 little-endian words in four bands of 16 columns.
using CursorShape = std::array<uint8_t, 128>;

class ObjectMouse {
  public:
    // Detects and resets the driver; with exitIfMissing and no driver, ends the program.
    explicit ObjectMouse(bool exitIfMissing);
    virtual ~ObjectMouse() = default;
    ObjectMouse(const ObjectMouse&) = delete;
    ObjectMouse& operator=(const ObjectMouse&) = delete;

    // Ends the program with exit status 1.
    virtual void NoMouse();

    bool IsPresent() const { return present; }
    // Limits become the open mode's screen size; Update works from now on.
    void Enable();
    void Update();

    int16_t GetX() const { return x; }
    int16_t GetY() const { return y; }
    bool LeftDown() const { return leftDown; }
    bool MiddleDown() const { return middleDown; }
    bool RightDown() const { return rightDown; }
    bool LeftPressed() const { return leftPressed; }
    bool MiddlePressed() const { return middlePressed; }
    bool RightPressed() const { return rightPressed; }
    bool LeftReleased() const { return leftReleased; }
    bool MiddleReleased() const { return middleReleased; }
    bool RightReleased() const { return rightReleased; }

    void ShowCursor();
    void HideCursor();

    // Appends a shape and returns its id: the smallest id no other shape has.
    int16_t AddCursor(CursorShape shape, int16_t hotSpotX, int16_t hotSpotY);
    // A negative id selects no shape; an id no shape has changes nothing.
    void SetCursor(int16_t id);
    // Id of the current shape, -1 for none.
    int16_t GetCursor() const;
    // Draws a 128-byte shape through colorMap with its top-left pixel at (left, top).
    void DrawShape(const uint8_t* shape, int16_t left, int16_t top) const;

    // Index of the first rectangle strictly containing the position, -1 if none.
    int16_t FindArea(int16_t count, const Rect* rectangles) const;
    int16_t FindArea(const oBorder* areas) const;

    // Driver version and type, each 0 to 255.
    static void MouseVersion(int* major, int* minor, int* type, int* irq);

    bool present = false;
    bool active = false;
    bool shown = false;
    bool prevLeft = false, prevMiddle = false, prevRight = false;
    int16_t mickeyX = 0, mickeyY = 0;
    std::vector<int16_t> hotX;
    std::vector<int16_t> hotY;
    std::vector<CursorShape> shapes;
    std::vector<int16_t> ids;
    SavedScreen background;  // what lies under the drawn cursor
    int16_t shapeCount = 0;
    int16_t current = 0;  // index into the tables; -1 for none
    bool leftDown = false, middleDown = false, rightDown = false;
    bool leftPressed = false, leftReleased = false;
    bool middlePressed = false, middleReleased = false;
    bool rightPressed = false, rightReleased = false;
    int16_t x = 0, y = 0;
    int16_t maxX = 0, maxY = 0;
    std::array<int16_t, 16> colorMap{};
};

// The program's mouse object, defined with the other long-lived objects.
extern ObjectMouse mouse;
