// Elliptical arcs as chains of one-degree chords, and the fills made of concentric arcs.
#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "graphics/graph.h"
#include "graphics/trig_tables.h"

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

// A pixel just written in the drawing colour, written again: only exclusive-or or a bank
// selection would tell.
bool RepeatChangesNothing(int16_t x, int16_t y) {
    const GraphState& g = graphState;
    if (g.xorMode) return false;
    if (!g.vesaMode) return true;
    const int px = x + g.viewLeft;
    const int py = y + g.viewTop;
    if (px < g.clipLeft || py < g.clipTop || px > g.clipRight || py > g.clipBottom) return true;
    const uint32_t offset = static_cast<uint32_t>(py) * g.scanLinePixels + px;
    return static_cast<int16_t>((offset >> 16) << g.bankShift) == g.currentBank;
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

namespace {

// The radii projected on every whole degree of the first quadrant: the other three mirror it.
struct Quadrant {
    std::array<int16_t, 91> across{}, up{};
};

Quadrant Projected(int16_t xr, int16_t yr) {
    const GraphState& g = graphState;
    Quadrant q;
    for (size_t k = 0; k <= 90; ++k) {
        q.across[k] = ProjectRadius(xr, g.cosTable[k]);
        q.up[k] = ProjectRadius(yr, g.sinTable[k]);
    }
    return q;
}

// The offset from the centre at angle r (0 to 360), as cosR and sinR give it.
void OffsetAt(const Quadrant& q, int16_t r, int16_t& dx, int16_t& dy) {
    const auto at = [](const std::array<int16_t, 91>& t, int k) {
        return t[static_cast<size_t>(k)];
    };
    if (r <= 90) {
        dx = at(q.across, r);
        dy = at(q.up, r);
    } else if (r <= 180) {
        dx = static_cast<int16_t>(-at(q.across, 180 - r));
        dy = at(q.up, 180 - r);
    } else if (r <= 270) {
        dx = static_cast<int16_t>(-at(q.across, r - 180));
        dy = static_cast<int16_t>(-at(q.up, r - 180));
    } else {
        dx = at(q.across, 360 - r);
        dy = static_cast<int16_t>(-at(q.up, 360 - r));
    }
}

// Any arc, a degree at a time.
void ArcByDegree(int16_t x, int16_t y, int start, int end32, const Quadrant& q) {
    int16_t prevX = 0, prevY = 0;
    for (int a = start; a <= end32; ++a) {
        int16_t dx = 0, dy = 0;
        OffsetAt(q, ReducedAngle(static_cast<int16_t>(a)), dx, dy);
        const auto px = static_cast<int16_t>(x + dx);
        const auto py = static_cast<int16_t>(y - dy);
        const bool repeat = a > start + 1 && px == prevX && py == prevY;
        if (a != start && !(repeat && RepeatChangesNothing(px, py))) line(prevX, prevY, px, py);
        prevX = px;
        prevY = py;
    }
}

// The 361 points of a whole turn from 0 degrees, neighbours at the same place gathered.
struct Run {
    int16_t dx = 0, dy = 0;
    int count = 0;
};

class TurnRuns {
  public:
    explicit TurnRuns(const Quadrant& q) {
        // Runs of equal points along the first quadrant's degrees, as [first, last].
        std::array<std::pair<int, int>, 91> spans{};
        size_t n = 0;
        for (int k = 0; k <= 90; ++k) {
            const auto i = static_cast<size_t>(k);
            if (k > 0 && q.across[i] == q.across[i - 1] && q.up[i] == q.up[i - 1])
                spans[n - 1].second = k;
            else
                spans[n++] = {k, k};
        }
        const auto neg = [](int16_t v) { return static_cast<int16_t>(-v); };
        const auto add = [&](int16_t dx, int16_t dy, int first, int last) {
            if (last >= first) Add(dx, dy, last - first + 1);
        };
        // 0 to 90 degrees: k rising; 91 to 180: k = 180 - a falling from 89; 181 to 270: k
        // rising from 1; 271 to 360: k falling from 89.
        for (size_t j = 0; j < n; ++j)
            add(q.across[static_cast<size_t>(spans[j].first)],
                q.up[static_cast<size_t>(spans[j].first)], spans[j].first, spans[j].second);
        for (size_t j = n; j-- > 0;) {
            const auto k = static_cast<size_t>(spans[j].first);
            add(neg(q.across[k]), q.up[k], spans[j].first, std::min(spans[j].second, 89));
        }
        for (size_t j = 0; j < n; ++j) {
            const auto k = static_cast<size_t>(spans[j].first);
            add(neg(q.across[k]), neg(q.up[k]), std::max(spans[j].first, 1), spans[j].second);
        }
        for (size_t j = n; j-- > 0;) {
            const auto k = static_cast<size_t>(spans[j].first);
            add(q.across[k], neg(q.up[k]), spans[j].first, std::min(spans[j].second, 89));
        }
    }

    const Run* begin() const { return runs_.data(); }
    const Run* end() const { return runs_.data() + size_; }

  private:
    void Add(int16_t dx, int16_t dy, int count) {
        if (size_ > 0 && runs_[size_ - 1].dx == dx && runs_[size_ - 1].dy == dy)
            runs_[size_ - 1].count += count;
        else
            runs_[size_++] = {dx, dy, count};
    }

    std::array<Run, 361> runs_{};
    size_t size_ = 0;
};

// A whole turn outside exclusive-or: a chord to each new point, and of the chords that only
// repeat a point, the first where it would change something (the very first chord always).
void WholeTurn(int16_t x, int16_t y, const Quadrant& q) {
    int16_t prevX = 0, prevY = 0;
    bool first = true;
    for (const Run& run : TurnRuns(q)) {
        const auto px = static_cast<int16_t>(x + run.dx);
        const auto py = static_cast<int16_t>(y - run.dy);
        if (!first) line(prevX, prevY, px, py);
        if (run.count > 1 && (first || !RepeatChangesNothing(px, py))) line(px, py, px, py);
        first = false;
        prevX = px;
        prevY = py;
    }
}

}  // namespace

// The chords and their pixels are those of cosR, sinR and line one degree at a time; the points
// come from the radii projected once on the first quadrant, and a chord that only repeats the
// pixel the chord before ended on is left out where writing it again would change nothing.
void ellipse(int16_t x, int16_t y, int16_t start, int16_t end, int16_t xr, int16_t yr) {
    int end32 = end;
    while (end32 < start) end32 += 360;
    const Quadrant q = Projected(xr, yr);
    if (start == 0 && end == 360 && !graphState.xorMode)
        WholeTurn(x, y, q);
    else
        ArcByDegree(x, y, start, end32, q);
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
