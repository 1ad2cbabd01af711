// The shared drawing routines: 3-D frames, centred text, ovals, check lists, picture frames.
#pragma once

#include <cstdint>
#include <string>

#include "input/rect.h"

class mBitmap;
class oBorder;

// Ring masks: ring k takes its upper-left colour from bit 4 + k (A if set, B if clear) and its
// lower-right colour from bit k.
constexpr uint8_t kRingsOutlined = 0xE0;  // a B outline around raised rings
constexpr uint8_t kRingsRaised = 0xF0;
constexpr uint8_t kRingsPressed = 0xFE;  // with A dark and B light

// bar, line and outtextxy at places a screen's layout sums in int.
void Bar(int left, int top, int right, int bottom);
void Line(int x1, int y1, int x2, int y2);
void Text(int x, int y, const std::string& text);

// Centres the text in the rectangle with the current colour and text style.
void DrawCenteredText(Rect r, const char* text);
void DrawFrame(const Rect* r, int16_t colorA, int16_t colorB, int16_t rings, uint8_t mask);
// DrawFrame on entry `index` of the list, which must exist.
void DrawFrameAt(int16_t index, int16_t colorA, int16_t colorB, uint8_t mask, int16_t rings,
                 const oBorder& areas);
// Elliptical rings inscribed in the rectangle.
void DrawRoundFrame(const Rect* r, int16_t colorA, int16_t colorB, int16_t rings, uint8_t mask);
// Filled with the current fill colour, outlined in `color`.
void FillOval(Rect r, int16_t color);
// Oval check boxes 0 .. count - 1, or with count 0 only box `current`.
void DrawCheckList(const Rect* boxes, const uint8_t* flags, int16_t count, bool highlight,
                   int16_t current);
// A frame of eight pictures around the rectangle, edges tiled and corners drawn over them.
void DrawBitmapFrame(int16_t left, int16_t top, int16_t right, int16_t bottom,
                     const mBitmap* topEdge, const mBitmap* topRight, const mBitmap* rightEdge,
                     const mBitmap* bottomRight, const mBitmap* bottomEdge,
                     const mBitmap* bottomLeft, const mBitmap* leftEdge, const mBitmap* topLeft);
// DrawBitmapFrame with the built-in frame set whose first picture is `firstPicture`.
void DrawBitmapFrameSet(int16_t left, int16_t top, int16_t right, int16_t bottom, int firstPicture);
// Random colours low .. high - 1 from (x1, y1) up to but not including (x2, y2).
void FillSpeckled(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t low, int16_t high);
// Alt held, or (withMouse) the mouse object's right button held at its last Update.
bool AltOrRightHeld(bool withMouse);
