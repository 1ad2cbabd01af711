// A sheet of every glyph of the built-in fonts, with samples of text and frames.
#include "graphics/font_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/graph.h"
#include "platform/headless/headless.h"

// Draws straight to the headless screen and saves it as font_sheet.png in dir. The glyphs are
// meant to be judged by eye: the one thing checked here is that the picture could be written.
void DrawFontSheet(const std::filesystem::path& dir) {
    headless::Reset({});
    // initgraph takes both by pointer, so they have to be variables. The fixed coordinates below
    // reach past x = 950 and y = 950, so a smaller mode would cut the sheet.
    int16_t driver = kDriverVesa, mode = 4;
    initgraph(&driver, &mode, "");
    // The numbers given here are the ones settextstyle selects below. Font 0 is the standard font
    // and needs no registering.
    registerfont(1, LargeFontData());
    registerfont(2, DigitFontData());
    constexpr int kLeft = 16, kTop = 16;
    // A string of one character with its terminator. Code 0 makes it empty, so the first cell
    // shows just its shading.
    char one[2] = {0, 0};
    setfillstyle(1, 8);
    for (int code = 0; code < 256; ++code) {
        // The row is the code's high hex digit and the column its low one. Code 0x41 is at column
        // 1, row 4, so its standard glyph starts at (40, 112).
        const int col = code % 16, row = code / 16;
        one[0] = static_cast<char>(code);
        // Standard font at size 2 with its cell shaded.
        const auto sx = static_cast<int16_t>(kLeft + col * 24),
                   sy = static_cast<int16_t>(kTop + row * 24);
        // bar includes both corners, so + 15 shades 16 pixels, an 8 x 8 glyph doubled. The step of
        // 24 leaves a gap of 8 between cells.
        bar(sx, sy, static_cast<int16_t>(sx + 15), static_cast<int16_t>(sy + 15));
        settextstyle(0, 0, 2);
        // Left and top justification make (sx, sy) the glyph's top-left corner, which lines it up
        // with the shaded cell.
        settextjustify(0, 2);
        outtextxy(sx, sy, one);
        // Large font at size 1.
        const auto lx = static_cast<int16_t>(440 + col * 24),
                   ly = static_cast<int16_t>(kTop + row * 32);
        // The cell is 16 x 24 and the rows are 32 apart. The last one ends at y = 519, clear of
        // the samples that start at 560.
        bar(lx, ly, static_cast<int16_t>(lx + 15), static_cast<int16_t>(ly + 23));
        settextstyle(1, 0, 1);
        outtextxy(lx, ly, one);
    }
    settextstyle(2, 0, 3);
    // x = 850 is right of the large font's grid, which ends at 815.
    outtextxy(850, 16, "0123456789");
    settextstyle(2, 0, 1);
    outtextxy(850, 50, "0123456789 1 22 333");

    // The escapes give glyph codes directly, so the samples do not depend on the encoding of the
    // source file.
    const char* samples[] = {
        "The quick brown fox jumps over the lazy dog. 0123456789 (){}[]<>!?@#$%^&*_+-=/\\|~`'\"",
        "\x8D\xAE\xA2\xA0\xEF \xA8\xA3\xE0\xA0. \x91\xEA\xA5\xE8\xEC \xA6\xA5 \xA5\xE9\xF1 "
        "\xED\xE2\xA8\xE5 \xAC\xEF\xA3\xAA\xA8\xE5 \xE4\xE0\xA0\xAD\xE6\xE3\xA7\xE1\xAA\xA8\xE5 "
        "\xA1\xE3\xAB\xAE\xAA, \xA4\xA0 \xA2\xEB\xAF\xA5\xA9 \xE7\xA0\xEE!",
        "\x91\x9A\x85\x98\x9C \x86\x85 \x85\x99\xF0 \x9D\x92\x88\x95 \x8C\x9F\x83\x8A\x88\x95 "
        "\x94\x90\x80\x8D\x96\x93\x87\x91\x8A\x88\x95 \x81\x93\x8B\x8E\x8A, \x84\x80 "
        "\x82\x9B\x8F\x85\x89 \x97\x80\x9E! \xF6\xF7 \xF4\xF5 \xF2\xF3 \xFC",
        "\xC9\xCD\xCD\xCB\xCD\xCD\xBB \xDA\xC4\xC4\xC2\xC4\xC4\xBF \xD5\xCD\xD1\xCD\xB8 "
        "\xD6\xC4\xD2\xC4\xB7 \xB0\xB0\xB1\xB1\xB2\xB2\xDB\xDB",
        "\xBA  \xBA  \xBA \xB3  \xB3  \xB3 \xB3 \xB3 \xB3 \xBA \xBA \xBA "
        "\xB0\xB0\xB1\xB1\xB2\xB2\xDB\xDB",
        "\xCC\xCD\xCD\xCE\xCD\xCD\xB9 \xC3\xC4\xC4\xC5\xC4\xC4\xB4 \xC6\xCD\xD8\xCD\xB5 "
        "\xC7\xC4\xD7\xC4\xB6 \xDC\xDC\xDF\xDF\xDD\xDE",
        "\xC8\xCD\xCD\xCA\xCD\xCD\xBC \xC0\xC4\xC4\xC1\xC4\xC4\xD9 \xD4\xCD\xCF\xCD\xBE "
        "\xD3\xC4\xD0\xC4\xBD \x01\x02\x03\x04\x05\x06\x0E\x0F\x10\x11\x18\x19\x1A\x1B\x1E\x1F",
    };
    settextjustify(0, 2);
    // Each sample takes three lines at offsets 0, 12 and 32, with heights of 8, 16 and 24, so it
    // ends at 56 and fits the step of 60. The seventh starts at 920 and ends above 976.
    int y = 560;
    for (const char* text : samples) {
        settextstyle(0, 0, 1);
        outtextxy(16, static_cast<int16_t>(y), text);
        settextstyle(0, 0, 2);
        outtextxy(16, static_cast<int16_t>(y + 12), text);
        settextstyle(1, 0, 1);
        outtextxy(16, static_cast<int16_t>(y + 32), text);
        y += 60;
    }
    // Stacked frames: the pseudo-graphics must join across rows as well as along them.
    const char* frame[] = {"\xC9\xCD\xD1\xCD\xBB\xDA\xC4\xBF\xB0\xB1\xB2",
                           "\xBA\xB0\xB3\xB1\xBA\xB3\xDB\xB3\xB0\xB1\xB2",
                           "\xC7\xC4\xC5\xC4\xB6\xC3\xC4\xB4\xB0\xB1\xB2",
                           "\xC8\xCD\xCF\xCD\xBC\xC0\xC4\xD9\xB0\xB1\xB2"};
    // The row steps of 8, 16 and 24 equal the glyph heights, so nothing separates the rows and a
    // break in a vertical line would be the glyph's own.
    for (int row = 0; row < 4; ++row) {
        settextstyle(0, 0, 1);
        outtextxy(850, static_cast<int16_t>(100 + row * 8), frame[row]);
        settextstyle(0, 0, 2);
        outtextxy(950, static_cast<int16_t>(100 + row * 16), frame[row]);
        settextstyle(1, 0, 1);
        outtextxy(850, static_cast<int16_t>(200 + row * 24), frame[row]);
    }
    const std::string path = (dir / "font_sheet.png").string();
    // The shot has to be taken before closegraph, while the drawing is still on the screen.
    EXPECT_TRUE(headless::WriteShot(path)) << path;
    closegraph();
}
