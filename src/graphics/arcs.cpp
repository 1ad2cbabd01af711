// Elliptical arcs as chains of one-degree chords, and the fills made of concentric arcs.
#include "graphics/graph.h"

namespace {

// The x radius that looks as long as r on screen in the modes with non-square pixels.
int16_t AspectRadius(int16_t r) {
    const GraphState& g = graphState;
    if (g.squarePixels) return r;
    const int16_t divisor = static_cast<int16_t>(g.xAspect >> 9);
    // The old program divided by zero here after setaspectratio with an x term below 512.
    if (divisor == 0) return r;
    return static_cast<int16_t>(static_cast<int16_t>(r * (g.yAspect >> 9)) / divisor);
}

// Arcs of shrinking radii in fillColor; they stop when either radius drops below zero.
void FillConcentric(int16_t x, int16_t y, int16_t start, int16_t end, int16_t xr, int16_t yr) {
    GraphState& g = graphState;
    const int16_t color = g.color;
    g.color = g.fillColor;
    for (int k = 0; xr - k >= 0 && yr - k >= 0; ++k)
        ellipse(x, y, start, end, static_cast<int16_t>(xr - k), static_cast<int16_t>(yr - k));
    g.color = color;
}

}  // namespace

void ellipse(int16_t x, int16_t y, int16_t start, int16_t end, int16_t xr, int16_t yr) {
    int end32 = end;
    while (end32 < start) end32 += 360;
    int16_t prevX = 0, prevY = 0;
    for (int a = start; a <= end32; ++a) {
        const auto angle = static_cast<int16_t>(a);
        const auto px = static_cast<int16_t>(x + cosR(xr, angle));
        const auto py = static_cast<int16_t>(y - sinR(yr, angle));
        if (a != start) line(prevX, prevY, px, py);
        prevX = px;
        prevY = py;
    }
}

void arc(int16_t x, int16_t y, int16_t start, int16_t end, int16_t radius) {
    ellipse(x, y, start, end, AspectRadius(radius), radius);
}

void circle(int16_t x, int16_t y, int16_t radius) {
    arc(x, y, 0, 360, radius);
}

void fillellipse(int16_t x, int16_t y, int16_t xr, int16_t yr) {
    FillConcentric(x, y, 0, 360, xr, yr);
    ellipse(x, y, 0, 360, xr, yr);
}

void sector(int16_t x, int16_t y, int16_t start, int16_t end, int16_t xr, int16_t yr) {
    FillConcentric(x, y, start, end, xr, yr);
    ellipse(x, y, start, end, xr, yr);
    line(x, y, static_cast<int16_t>(x + cosR(xr, start)),
         static_cast<int16_t>(y - sinR(yr, start)));
    line(x, y, static_cast<int16_t>(x + cosR(xr, end)), static_cast<int16_t>(y - sinR(yr, end)));
}

void pieslice(int16_t x, int16_t y, int16_t start, int16_t end, int16_t radius) {
    sector(x, y, start, end, AspectRadius(radius), radius);
}
