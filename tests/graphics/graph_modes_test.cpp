// Mode selection, detection, queries and the framebuffer of the graphics driver.
#include <cstring>
#include <ostream>
#include <string>

#include "graph_fixture.h"

namespace {

// Opens driver and mode pairs on emulated Vesa, Vga and Ega adapters and checks which mode
// results, then what clearing, closing and resetting do to the library's state. ModeCase rows feed
// ModeTable, which compares the caller's variables, graphState, the query functions and the
// platform after initgraph. The TEST cases set up their own machine, while the TEST_F cases start
// in the 640 x 480 VESA mode that GraphTest opens. All of them share the global graphState, so a
// test must put the machine into a known state before it checks anything.
struct ModeCase {
    platform::Adapter adapter;
    int16_t driver, mode;
    int16_t driverAfter, modeAfter;  // what the caller's variables hold afterwards
    int16_t modeNumber, width, height, maxColor;
    bool square;
    int16_t xAspect;
    const char* modeName;
    const char* driverName;
};

// "Vesa_Driver19Mode1": the adapter and what the caller asks for.
std::string CaseName(const ModeCase& c) {
    const char* adapter = c.adapter == platform::Adapter::Vesa  ? "Vesa"
                          : c.adapter == platform::Adapter::Vga ? "Vga"
                                                                : "Ega";
    // GoogleTest requires parameter names that are unique and made of letters, digits and
    // underscores, so two rows with the same adapter, driver and mode would clash, and a negative
    // number would be rejected for its minus sign.
    return std::string(adapter) + "_Driver" + std::to_string(c.driver) + "Mode" +
           std::to_string(c.mode);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModeCase; otherwise failures print the struct as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << CaseName(c);
}

class ModeTable : public GraphTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTable, OpensTheModeTheTableSelects) {
    const ModeCase& c = GetParam();
    // SetUp has already opened a VESA mode. The fixture's Open is no use here because it takes
    // driver and mode by value, and the values initgraph writes back would be lost.
    closegraph();
    headless::Setup setup;
    setup.adapter = c.adapter;
    headless::Reset(setup);
    int16_t driver = c.driver, mode = c.mode;
    initgraph(&driver, &mode, "");

    ASSERT_EQ(graphresult(), grOk);
    EXPECT_EQ(driver, c.driverAfter);
    EXPECT_EQ(mode, c.modeAfter);
    EXPECT_EQ(graphState.driver, c.driverAfter);
    EXPECT_EQ(getgraphmode(), c.modeAfter);
    EXPECT_EQ(graphState.modeNumber, c.modeNumber);
    // getmaxx and getmaxy return the full size, one past the last pixel: 640 where the last column
    // is 639. The fixture's Drawn subtracts 1 for this reason.
    EXPECT_EQ(getmaxx(), c.width);
    EXPECT_EQ(getmaxy(), c.height);
    EXPECT_EQ(platform::Width(), c.width);
    EXPECT_EQ(platform::Height(), c.height);
    EXPECT_EQ(getmaxcolor(), c.maxColor);
    EXPECT_EQ(graphState.squarePixels, c.square);
    EXPECT_EQ(graphState.xAspect, c.xAspect);
    EXPECT_EQ(graphState.yAspect, 10000);
    EXPECT_STREQ(getmodename(), c.modeName);
    EXPECT_STREQ(getdrivername(), c.driverName);
    EXPECT_TRUE(graphState.graphicsActive);
}

using platform::Adapter;
// A pair the table knows comes back unchanged, even driver 11 with mode 9. A pair that goes
// through detection is replaced by the proposal, as when 2 and 6 on Vga become 11 and 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTable,
    ::testing::Values(
        ModeCase{Adapter::Vesa, 19, 1, 19, 1, 0x101, 640, 480, 255, true, 10000, "640 x 480 SVGA",
                 "VESA SVGA"},
        ModeCase{Adapter::Vesa, 19, 0, 19, 0, 0x100, 640, 400, 255, false, 8000, "640 x 400 SVGA",
                 "VESA SVGA"},
        ModeCase{Adapter::Vesa, 42, 4, 42, 4, 0x107, 1280, 1024, 255, true, 10000,
                 "1280 x 1024 SVGA", "VESA SVGA"},
        ModeCase{Adapter::Vesa, 11, 9, 11, 9, 0x13, 320, 200, 255, false, 8000, "320 x 200 VGA",
                 "VGA256"},
        ModeCase{Adapter::Vesa, 14, 0, 14, 0, 0x10, 640, 350, 15, false, 6500, "640 x 350 EGA",
                 "EGA"},
        // The 16-colour VESA modes still report 255 colours.
        ModeCase{Adapter::Vesa, 18, 2, 18, 2, 0x102, 800, 600, 255, true, 10000, "800 x 600 SVGA",
                 "VESA SVGA"},
        // Mode index 7 selects nothing: detection proposes VESA 640 x 480.
        ModeCase{Adapter::Vesa, 19, 7, 19, 1, 0x101, 640, 480, 255, true, 10000, "640 x 480 SVGA",
                 "VESA SVGA"},
        // The pairs detection reports without VESA are not in the table and detect again.
        ModeCase{Adapter::Ega, 3, 1, 3, 1, 0x10, 640, 350, 15, false, 6500, "640 x 350 EGA", "EGA"},
        ModeCase{Adapter::Vga, 2, 6, 11, 0, 0x13, 320, 200, 255, false, 8000, "320 x 200 VGA",
                 "VGA256"}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return CaseName(info.param); });

TEST(DetectGraph, ProposesByAdapter) {
    struct Case {
        platform::Adapter adapter;
        int16_t driver, mode, modeNumber;
    };
    for (Case c : {Case{Adapter::Vesa, 19, 1, 0x101}, Case{Adapter::Vga, 11, 0, 0x13},
                   Case{Adapter::Ega, 3, 1, 0x10}}) {
        headless::Setup setup;
        setup.adapter = c.adapter;
        headless::Reset(setup);
        int16_t driver = 0, mode = 0;
        // Detection alone must fill in modeNumber; initgraph is not called here.
        detectgraph(&driver, &mode);
        EXPECT_EQ(driver, c.driver);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(graphState.modeNumber, c.modeNumber);
        EXPECT_EQ(graphresult(), grOk);
    }
}

TEST(InitGraph, RefusedVesaModeFailsAndDrawsNothing) {
    headless::Setup setup;
    setup.adapter = Adapter::Vga;
    headless::Reset(setup);
    int16_t driver = kDriverVesa, mode = 1;
    initgraph(&driver, &mode, "");
    // Driver 19 with mode 1 is a known pair, so the adapter's refusal is reported as an error
    // instead of falling back to the mode detection would propose.
    EXPECT_EQ(graphresult(), grNotDetected);
    EXPECT_FALSE(graphState.graphicsActive);
    putpixel(0, 0, 15);  // must not touch a framebuffer that is not there
    EXPECT_EQ(getpixel(0, 0), 0);
}

TEST(InitGraph, ModeTheAdapterCannotShowFails) {
    headless::Setup setup;
    setup.adapter = Adapter::Ega;
    headless::Reset(setup);
    int16_t driver = kDriverVga256, mode = 0;
    initgraph(&driver, &mode, "");
    // The same rule without VESA: Ega cannot show 0x13, and the call does not fall back to 3 and
    // 1.
    EXPECT_EQ(graphresult(), grNotDetected);
    EXPECT_FALSE(graphState.graphicsActive);
}

TEST_F(GraphTest, ScreenEdgeIsClippedAndDefaultsReset) {
    EXPECT_EQ(graphState.viewRight, 639);
    EXPECT_EQ(graphState.viewBottom, 479);
    putpixel(640, 0, 9);  // would be (0, 1) if it were not clipped
    putpixel(-1, 5, 9);
    putpixel(639, 479, 9);
    EXPECT_EQ(Drawn(), (PixelSet{{639, 479}}));

    // Colour, text style, write mode and position are moved off their defaults first, so the
    // checks below can tell a reset from values that were never touched.
    setcolor(3);
    settextstyle(1, 1, 4);
    setwritemode(1);
    moveto(7, 8);
    graphdefaults();
    EXPECT_EQ(getcolor(), 15);
    EXPECT_EQ(graphState.fillColor, 15);
    EXPECT_EQ(graphState.textFont, 0);
    EXPECT_EQ(graphState.textSize, 1);
    EXPECT_EQ(graphState.xorMode, 0);
    EXPECT_EQ(graphState.thickness, 1);
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);
}

TEST_F(GraphTest, OnlyTheStandardFontSurvivesInitgraph) {
    registerfont(1, LargeFontData());
    int16_t driver = kDriverVesa, mode = 1;
    initgraph(&driver, &mode, "");
    EXPECT_TRUE(graphState.fonts[0].registered);
    EXPECT_EQ(graphState.fonts[0].rows, 8);
    // Slot 0 is left out because initgraph provides the standard font there.
    for (size_t slot = 1; slot < graphState.fonts.size(); ++slot)
        EXPECT_FALSE(graphState.fonts[slot].registered) << slot;
}

TEST_F(GraphTest, CleardeviceBlanksTheScreenAndKeepsTheState) {
    setcolor(5);
    moveto(30, 40);
    bar(0, 0, 639, 479);
    cleardevice();
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(getcolor(), 5);
    EXPECT_EQ(getx(), 30);
    EXPECT_EQ(gety(), 40);
}

// Back to text for a while: the mode stays open for the library, and cleardevice sets it again.
TEST_F(GraphTest, CleardeviceAfterRestorecrtmodeShowsTheModeAgain) {
    setcolor(5);
    moveto(30, 40);
    restorecrtmode();
    // The library still counts as active while text is shown, which is what lets cleardevice bring
    // the mode back.
    EXPECT_TRUE(graphState.graphicsActive);
    EXPECT_EQ(graphState.savedTextMode, 0x03);
    cleardevice();
    ASSERT_TRUE(platform::ModeOpen());
    EXPECT_EQ(platform::Width(), 640);
    EXPECT_EQ(platform::Height(), 480);
    EXPECT_TRUE(Drawn().empty());
    putpixel(7, 8, 9);
    // The pixel is read through the library and then from the headless machine, so both must refer
    // to the reopened framebuffer.
    EXPECT_EQ(getpixel(7, 8), 9);
    EXPECT_EQ(headless::PixelAt(7, 8), 9);
    EXPECT_EQ(getcolor(), 5);
    EXPECT_EQ(getx(), 30);
    EXPECT_EQ(gety(), 40);
}

TEST_F(GraphTest, ClosegraphStopsDrawingAndForgetsFonts) {
    registerfont(2, DigitFontData());
    closegraph();
    EXPECT_FALSE(graphState.graphicsActive);
    EXPECT_FALSE(platform::ModeOpen());
    // Unlike initgraph, closegraph empties slot 0 as well.
    for (const FontSlot& slot : graphState.fonts) EXPECT_FALSE(slot.registered);
    putpixel(1, 1, 15);
    bar(0, 0, 10, 10);
    EXPECT_EQ(getpixel(1, 1), 0);
}

TEST_F(GraphTest, BankWindowSwitchesOnlyBetweenBanks) {
    // 640-pixel rows: offset 65536 is (256, 102).
    EXPECT_EQ(graphState.windowGranularity, 64);
    putpixel(0, 0, 1);
    putpixel(255, 102, 1);
    // (255, 102) is offset 102 * 640 + 255 = 65535, the last byte of bank 0, so no switch has
    // happened yet.
    EXPECT_EQ(graphState.bankSwitches, 0);
    putpixel(256, 102, 1);
    putpixel(257, 102, 1);
    EXPECT_EQ(graphState.bankSwitches, 1);
    EXPECT_EQ(graphState.currentBank, 1);
    // A run across the boundary and back selects each bank once.
    hline(200, 300, 102, 2);
    // The run starts with bank 1 selected: columns 200 to 255 need bank 0, the second switch, and
    // 256 to 300 need bank 1 again, the third.
    EXPECT_EQ(graphState.bankSwitches, 3);
    // Reading selects the bank too, just as writing does.
    getpixel(0, 0);
    EXPECT_EQ(graphState.currentBank, 0);
    graphState.currentBank = 5;
    graphdefaults();
    EXPECT_EQ(graphState.currentBank, 0);
}

TEST_F(GraphTest, FramebufferAddressIsRowTimesStridePlusColumn) {
    putpixel(3, 2, 77);
    EXPECT_EQ(graphState.scanLinePixels, 640);
    EXPECT_EQ(platform::Framebuffer()[2 * 640 + 3], 77);
    EXPECT_EQ(headless::PixelAt(3, 2), 77);
}

}  // namespace
