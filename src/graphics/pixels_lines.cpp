// Pixels, runs, lines, rectangles and bars, the current point and the drawing settings.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "graphics/graph.h"

// The run is cut to the clip rectangle once and written directly; the pixels and the bank
// selections are the same as putpixel gives one by one from left to right.
void hline(int16_t x1, int16_t x2, int16_t y, int16_t color) {
    GraphState& g = graphState;
    if (!g.graphicsActive || g.frame == nullptr) return;
    const int py = y + g.viewTop;
    if (py < g.clipTop || py > g.clipBottom) return;
    const int left = std::max<int>(std::min(x1, x2) + g.viewLeft, g.clipLeft);
    const int right = std::min<int>(std::max(x1, x2) + g.viewLeft, g.clipRight);
    if (left > right) return;
    const uint32_t start = static_cast<uint32_t>(py) * g.scanLinePixels + left;
    const uint32_t count = static_cast<uint32_t>(right - left + 1);
    if (g.vesaMode) {
        selectbank(start);
        selectbank(start + count - 1);
    }
    uint8_t* row = g.frame + start;
    g.rowsWritten[py] = 1;
    const auto value = static_cast<uint8_t>(color);
    if (g.xorMode) {
        for (uint32_t i = 0; i < count; ++i) row[i] ^= value;
    } else {
        std::memset(row, value, count);
    }
}

void vline(int16_t x, int16_t y1, int16_t y2, int16_t color) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        putpixel(x, static_cast<int16_t>(y), color);
}

// A plain proportional stepper, not a midpoint line: (0,0)-(3,1) sets (0,0) (1,0) (2,0) (3,1).
void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const int16_t color = graphState.color;
    if (x1 == x2) {
        vline(x1, y1, y2, color);
        return;
    }
    if (y1 == y2) {
        hline(x1, x2, y1, color);
        return;
    }
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        if (y2 < y1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int32_t dx = x2 - x1;
        const int32_t dy = y2 - y1;
        for (int32_t i = 0; i <= dy; ++i)
            putpixel(static_cast<int16_t>(x1 + i * dx / dy), static_cast<int16_t>(y1 + i), color);
    } else {
        if (x2 < x1) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int32_t dx = x2 - x1;
        const int32_t dy = y2 - y1;
        for (int32_t i = 0; i <= dx; ++i)
            putpixel(static_cast<int16_t>(x1 + i), static_cast<int16_t>(y1 + i * dy / dx), color);
    }
}

void moveto(int16_t x, int16_t y) {
    graphState.curX = x;
    graphState.curY = y;
}

void moverel(int16_t dx, int16_t dy) {
    moveto(static_cast<int16_t>(graphState.curX + dx), static_cast<int16_t>(graphState.curY + dy));
}

void lineto(int16_t x, int16_t y) {
    line(graphState.curX, graphState.curY, x, y);
    moveto(x, y);
}

void linerel(int16_t dx, int16_t dy) {
    lineto(static_cast<int16_t>(graphState.curX + dx), static_cast<int16_t>(graphState.curY + dy));
}

int16_t getx() {
    return graphState.curX;
}
int16_t gety() {
    return graphState.curY;
}

// Every corner is drawn twice, so in exclusive-or mode the corners come out unchanged.
void rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, top, left, bottom);
}

// Only a reversed top and bottom swaps the corners; a reversed left and right alone is
// filled as given (hline takes its ends in either order).
void bar(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    if (bottom < top) {
        std::swap(top, bottom);
        std::swap(left, right);
    }
    for (int y = top; y <= bottom; ++y)
        hline(left, right, static_cast<int16_t>(y), graphState.fillColor);
}

void drawpoly(int16_t n, const int16_t* points) {
    for (int i = 0; i + 1 < n; ++i)
        line(points[2 * i], points[2 * i + 1], points[2 * i + 2], points[2 * i + 3]);
}

void setcolor(int16_t color) {
    graphState.color = color;
}
int16_t getcolor() {
    return graphState.color;
}
void setbkcolor(int16_t color) {
    graphState.bkColor = color;
}
int16_t getbkcolor() {
    return graphState.bkColor;
}
void setfillstyle(int16_t /*pattern*/, int16_t color) {
    graphState.fillColor = color;
}
void setwritemode(int16_t mode) {
    graphState.xorMode = mode;
}

// Clipping is always on. The clip rectangle is also kept inside the screen: the old program
// would have written past the framebuffer for a viewport reaching beyond it.
void setviewport(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t /*clip*/) {
    GraphState& g = graphState;
    g.viewLeft = left;
    g.viewTop = top;
    g.viewRight = right;
    g.viewBottom = bottom;
    g.clipLeft = std::max<int16_t>(left, 0);
    g.clipTop = std::max<int16_t>(top, 0);
    g.clipRight = std::min<int16_t>(right, static_cast<int16_t>(g.screenWidth - 1));
    g.clipBottom = std::min<int16_t>(bottom, static_cast<int16_t>(g.screenHeight - 1));
}

void clearviewport() {
    GraphState& g = graphState;
    const int16_t fill = g.fillColor;
    g.fillColor = g.bkColor;
    bar(0, 0, g.screenWidth, g.screenHeight);
    g.fillColor = fill;
}

void setaspectratio(int16_t x, int16_t y) {
    graphState.xAspect = x;
    graphState.yAspect = y;
}

void getaspectratio(int16_t* x, int16_t* y) {
    *x = graphState.xAspect;
    *y = graphState.yAspect;
}

void setlinestyle(int16_t /*style*/, uint16_t /*pattern*/, int16_t /*thickness*/) {}
