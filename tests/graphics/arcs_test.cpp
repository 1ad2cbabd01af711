// Arcs drawn from the quadrant tables, against the chord-by-chord drawing through cosR and sinR.
#include <cstring>
#include <random>
#include <vector>

#include "graph_fixture.h"

namespace {

// Every degree's point through cosR and sinR and a line from the point before.
void ChordByChord(int16_t x, int16_t y, int16_t start, int16_t end, int16_t xr, int16_t yr) {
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

struct ArcCase {
    int16_t x, y, start, end, xr, yr, color;
    bool xorMode;
    bool viewport;  // drawn through a small viewport near the middle
};

// What a drawing leaves: the pixels, the rows marked written, the bank model.
struct Outcome {
    std::vector<uint8_t> pixels, rows;
    int16_t bank = 0;
    int32_t switches = 0;
    bool operator==(const Outcome&) const = default;
};

class ArcDrawing : public GraphTest {
  protected:
    // Draws c with `draw` over a speckled screen (so exclusive-or shows every write).
    Outcome Draw(const ArcCase& c,
                 void (*draw)(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t)) {
        const int width = platform::Width(), height = platform::Height();
        std::memcpy(platform::Framebuffer(), speckles_.data(), speckles_.size());
        std::memset(platform::RowsWritten(), 0, static_cast<size_t>(height));
        graphState.currentBank = 3;
        graphState.bankSwitches = 0;
        setcolor(c.color);
        setwritemode(c.xorMode ? 1 : 0);
        if (c.viewport) setviewport(200, 90, 260, 150, 1);
        draw(c.x, c.y, c.start, c.end, c.xr, c.yr);
        setviewport(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), 1);
        setwritemode(0);
        const uint8_t* frame = platform::Framebuffer();
        return {{frame, frame + static_cast<size_t>(width) * height},
                {platform::RowsWritten(), platform::RowsWritten() + height},
                graphState.currentBank,
                graphState.bankSwitches};
    }

    void ExpectSameAsChordByChord() {
        const int width = platform::Width(), height = platform::Height();
        std::mt19937 random(21);
        speckles_.resize(static_cast<size_t>(width) * height);
        for (uint8_t& p : speckles_) p = static_cast<uint8_t>(random() % 4);
        std::vector<ArcCase> cases = {
            {100, 100, 0, 360, 0, 0, 15, false, false},      // a point, 360 times
            {100, 100, 0, 360, 19, 19, 0, false, false},     // the results screen's wipe
            {100, 100, 0, 360, 19, 19, 7, true, false},      // every repeat undoes itself
            {100, 100, 225, 45, 20, 10, 9, false, false},    // through zero
            {100, 100, 30, 30, 20, 10, 9, false, false},     // one point, no chord
            {100, 100, -400, 800, 30, 12, 5, false, false},  // far beyond a turn
            {100, 100, 0, 360, -15, 25, 5, false, false},    // a negative radius
            {3, 2, 0, 360, 25, 25, 6, false, false},         // cut by the screen's corner
            {230, 120, 0, 360, 40, 40, 6, false, true},      // cut by the viewport
        };
        // Around the rows where the 64 KB banks meet, and anywhere else.
        const int bankRow = width > 0 ? 65536 / width : 0;
        for (int i = 0; i < 1000; ++i) {
            const bool nearBank = i % 2 == 0 && bankRow < height;
            // Short arcs end in more places: one that ends on a pixel repeated after a chord
            // that crossed into another bank still selects its bank.
            // A third are whole turns, the circles' own way.
            const bool turn = i % 3 == 1;
            const int start = turn ? 0 : static_cast<int>(random() % 1000) - 400;
            const int end = turn       ? 360
                            : nearBank ? start + static_cast<int>(random() % 40)
                                       : static_cast<int>(random() % 1000) - 400;
            cases.push_back(
                {static_cast<int16_t>(static_cast<int>(random() % (width + 80)) - 40),
                 static_cast<int16_t>(nearBank ? bankRow - 20 + static_cast<int>(random() % 40)
                                               : static_cast<int>(random() % (height + 80)) - 40),
                 static_cast<int16_t>(start), static_cast<int16_t>(end),
                 static_cast<int16_t>(static_cast<int>(random() % 70) - 5),
                 static_cast<int16_t>(static_cast<int>(random() % 70) - 5),
                 static_cast<int16_t>(random() % 256), i % 5 == 0, i % 7 == 0});
        }
        for (const ArcCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "ellipse(" << c.x << ", " << c.y << ", " << c.start << ", " << c.end
                         << ", " << c.xr << ", " << c.yr << ") color " << c.color << " xor "
                         << c.xorMode << " viewport " << c.viewport);
            const Outcome expected = Draw(c, ChordByChord);
            const Outcome drawn = Draw(c, ellipse);
            EXPECT_TRUE(drawn.pixels == expected.pixels);
            EXPECT_EQ(drawn.rows, expected.rows);
            EXPECT_EQ(drawn.bank, expected.bank);
            EXPECT_EQ(drawn.switches, expected.switches);
        }
    }

  private:
    std::vector<uint8_t> speckles_;
};

TEST_F(ArcDrawing, SameAsChordByChordInEveryKindOfMode) {
    {
        SCOPED_TRACE("640 x 480, banked");
        ExpectSameAsChordByChord();
    }
    {
        SCOPED_TRACE("320 x 200");
        Open(platform::Adapter::Vesa, kDriverVga256, 0);
        ExpectSameAsChordByChord();
    }
    {
        SCOPED_TRACE("1280 x 1024, banked");
        Open(platform::Adapter::Vesa, kDriverVesa, 4);
        ExpectSameAsChordByChord();
    }
}

}  // namespace
