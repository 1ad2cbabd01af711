// The window backend on a virtual X display: picture size, colours at their places, pointer.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/palette.h"
#include "support/virtual_display.h"
#include "support/xwd_dump.h"

namespace {

using support::Dump;
using support::OnPath;
using support::ReadDump;
using support::VirtualDisplay;

constexpr int kGrid = 16;  // the probe's cells: index = row * 16 + column

std::string Probe() {
    return std::string(CEREBRIX_BINARY_DIR) + "/cerebrix-window-probe";
}

class WindowBackend : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!OnPath("Xvfb")) return;
        display_ = new VirtualDisplay("1280x1024x24");
    }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }
    void SetUp() override {
        if (display_ == nullptr) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_FALSE(display_->Name().empty()) << "Xvfb did not start";
        ASSERT_TRUE(OnPath("xwd")) << "xwd (x11-apps) is needed";
        // Tests run in parallel processes: each keeps its files apart.
        outDir_ = std::filesystem::path(CEREBRIX_BINARY_DIR) / "test-output" / "window" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(outDir_);
    }

    // Runs the probe; returns its exit status and its standard output.
    int RunProbe(const std::string& args, std::string& output) {
        const std::string outFile = (outDir_ / "probe.out").string();
        const std::string command = "DISPLAY=" + display_->Name() +
                                    " CEREBRIX_ADAPTER=vesa ASAN_OPTIONS=detect_leaks=0 '" +
                                    Probe() + "' " + args + " >'" + outFile + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(outFile);
        output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Every cell of the grid shows its index's colour at its place in the 4:3 picture, in a
    // window of windowW x windowH: as it opens, or resized to that size.
    // The window is resized, or (`options` "--fullscreen") made to cover the screen.
    void CheckPalette(int width, int height, int colors, int windowW, int windowH,
                      bool resize = false, const std::string& options = "",
                      std::string* probeOutput = nullptr) {
        const std::string dumpPath =
            (outDir_ / (std::to_string(width) + "x" + std::to_string(height) + ".xwd")).string();
        std::string output;
        ASSERT_EQ(RunProbe(std::to_string(width) + " " + std::to_string(height) + " " +
                               std::to_string(colors) + " '" + dumpPath + "'" +
                               (resize ? " --resize " + std::to_string(windowW) + " " +
                                             std::to_string(windowH)
                                       : "") +
                               " " + options,
                           output),
                  0)
            << output;
        if (probeOutput != nullptr) *probeOutput = output;
        const Dump dump = ReadDump(dumpPath);
        ASSERT_GT(dump.width, 0);
        EXPECT_EQ(dump.width, windowW);
        EXPECT_EQ(dump.height, windowH);
        // The 4:3 picture, centred, with black beside or above and below it.
        int picW = dump.width, picH = dump.height;
        if (picW * 3 >= picH * 4)
            picW = picH * 4 / 3;
        else
            picH = picW * 3 / 4;
        const int left = (dump.width - picW) / 2, top = (dump.height - picH) / 2;
        if (left > 0) {
            EXPECT_EQ(dump.At(left - 1, dump.height / 2), 0u);
            EXPECT_EQ(dump.At(dump.width - left, dump.height / 2), 0u);
        }
        if (top > 0) {
            EXPECT_EQ(dump.At(dump.width / 2, top - 1), 0u);
            EXPECT_EQ(dump.At(dump.width / 2, dump.height - top), 0u);
        }
        for (int row = 0; row < kGrid; ++row) {
            for (int col = 0; col < kGrid; ++col) {
                // Centre of the cell in mode pixels, then in window pixels.
                const double mx = (col + 0.5) * width / kGrid;
                const double my = (row + 0.5) * height / kGrid;
                const int wx = left + static_cast<int>(mx * picW / width);
                const int wy = top + static_cast<int>(my * picH / height);
                const platform::Rgb c =
                    platform::PaletteColor(colors, static_cast<uint8_t>(row * kGrid + col));
                const uint32_t want = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
                ASSERT_EQ(dump.At(wx, wy), want)
                    << "index " << row * kGrid + col << " at window " << wx << "," << wy;
            }
        }
    }

    static VirtualDisplay* display_;
    std::filesystem::path outDir_;
};

VirtualDisplay* WindowBackend::display_ = nullptr;

// Windows open at the largest whole multiple of the mode's 4:3 picture on a 1280 x 1024 screen.
TEST_F(WindowBackend, ShowsAll256ColoursIn640x480) {
    CheckPalette(640, 480, 256, 1280, 960);
}

// A server without shared memory gets the same pictures through SDL's own update.
class WindowBackendWithoutSharedMemory : public WindowBackend {
  protected:
    static void SetUpTestSuite() {
        if (!OnPath("Xvfb")) return;
        display_ = new VirtualDisplay("1280x1024x24", VirtualDisplay::Errors::Shown, "MIT-SHM");
    }
};

TEST_F(WindowBackendWithoutSharedMemory, ShowsAll256ColoursOpenedAndResized) {
    ASSERT_EQ(display_->Run("xdpyinfo | grep -c MIT-SHM"), "0\n");
    CheckPalette(640, 480, 256, 1280, 960);
    CheckPalette(640, 480, 256, 1000, 600, true);
}

TEST_F(WindowBackend, StretchesTheEgaModeTo43AndShowsItsColours) {
    CheckPalette(640, 350, 16, 1280, 960);
}

TEST_F(WindowBackend, OpensAtAWholeMultipleOfTheModesPicture) {
    CheckPalette(800, 600, 256, 800, 600);  // twice would not fit
    CheckPalette(1024, 768, 256, 1024, 768);
    CheckPalette(320, 200, 256, 1280, 960);  // 320 x 240 four times
}

TEST_F(WindowBackend, ResizedWindowKeepsTheMiddle43Picture) {
    CheckPalette(640, 480, 256, 1000, 500, true);  // bars left and right
    CheckPalette(640, 400, 256, 660, 800, true);   // bars above and below
}

// Smaller than the mode's picture, the scaled digits lose rows. The minimum is in the size hints
// a window manager keeps to; with none (as here), the window puts itself back.
TEST_F(WindowBackend, NeverShrinksBelowTheModesPictureAt1x) {
    struct Case {
        int width, height;
        const char* resize;
        int windowW, windowH;
    };
    const Case cases[] = {
        {640, 480, "800 450", 800, 480},
        {640, 400, "600 700", 640, 700},
        {320, 200, "200 100", 320, 240},
        {1024, 768, "1023 767", 1024, 768},
    };
    for (const Case& c : cases) {
        std::string output;
        CheckPalette(c.width, c.height, 256, c.windowW, c.windowH, false,
                     std::string("--resize ") + c.resize + " --size-hints", &output);
        const std::string minimum = "program specified minimum size: " + std::to_string(c.width) +
                                    " by " + std::to_string(c.width * 3 / 4);
        EXPECT_NE(output.find(minimum), std::string::npos) << c.resize << ": " << output;
    }
}

TEST_F(WindowBackend, AltEnterCoversTheScreenWithTheMiddle43Picture) {
    CheckPalette(640, 480, 256, 1280, 1024, false, "--fullscreen");  // bars above and below
    CheckPalette(800, 600, 256, 1280, 1024, false, "--fullscreen");  // 1.6 times, not whole
    CheckPalette(640, 350, 16, 1280, 1024, false, "--fullscreen");
    CheckPalette(640, 480, 256, 1280, 960, false, "--fullscreen --fullscreen");  // and back
}

TEST_F(WindowBackend, KeysAndTypedTextArriveAsBiosCodesAndAltEnterStaysInTheWindow) {
    std::string output;
    ASSERT_EQ(RunProbe("640 480 256 '" + (outDir_ / "keys.xwd").string() +
                           "' --input \"key Escape F1 Return KP_Enter BackSpace ctrl+c Left "
                           "shift+Tab F12 Delete Insert Home End Prior Next Up Down Right Tab "
                           "alt+Return KP_Up KP_Home KP_Delete type 'Ab 1~'\"",
                       output),
              0)
        << output;
    EXPECT_EQ(output,
              "keys 0x011B 0x3B00 0x1C0D 0x1C0D 0x0E08 0x2E03 0x4B00 0x0F00 0x8600 0x5300 0x5200 "
              "0x4700 0x4F00 0x4900 0x5100 0x4800 0x5000 0x4D00 0x0F09 0x4800 0x4700 0x5300 "
              "0x1E41 0x3062 0x3920 0x0231 0x297E\n");
}

TEST_F(WindowBackend, MotionCountsPutTheCursorUnderTheSystemPointer) {
    struct Case {
        int width, height, colors, windowX, windowY, cursorX, cursorY;
        const char* window = "";  // how the window was changed first
    };
    const Case cases[] = {
        {640, 480, 256, 401, 301, 200, 150},   // twice the mode's size
        {640, 350, 16, 640, 480, 320, 175},    // stretched: 350 rows over 960 window pixels
        {640, 480, 256, 1279, 959, 639, 479},  // the last pixel
        // Either side of the stretched rows' edge between the grid's first and second band.
        {640, 350, 16, 100, 59, 50, 21},
        {640, 350, 16, 100, 60, 50, 22},
        // Full screen: the picture 32 rows down; over the bar the cursor stays on the top row.
        {640, 480, 256, 401, 333, 200, 150, "--fullscreen"},
        {640, 480, 256, 700, 10, 350, 0, "--fullscreen"},
        {800, 600, 256, 641, 513, 400, 300, "--fullscreen"},
        // Resized to 1000 x 500: a picture of 666 x 500 from column 167.
        {640, 480, 256, 500, 250, 320, 240, "--resize 1000 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::string output;
        const std::string dumpPath = (outDir_ / "pointer.xwd").string();
        ASSERT_EQ(RunProbe(std::to_string(c.width) + " " + std::to_string(c.height) + " " +
                               std::to_string(c.colors) + " '" + dumpPath + "' --pointer " +
                               std::to_string(c.windowX) + " " + std::to_string(c.windowY) + " " +
                               c.window,
                           output),
                  0)
            << output;
        EXPECT_EQ(output,
                  "cursor " + std::to_string(c.cursorX) + " " + std::to_string(c.cursorY) + "\n");
        // The window pixel under the pointer shows the cursor's cell of the grid.
        const Dump dump = ReadDump(dumpPath);
        ASSERT_GT(dump.width, 0);
        if (c.cursorY == 0) continue;  // the pointer is over the bar
        const int index = (c.cursorY * kGrid / c.height) * kGrid + c.cursorX * kGrid / c.width;
        const platform::Rgb rgb = platform::PaletteColor(c.colors, static_cast<uint8_t>(index));
        EXPECT_EQ(dump.At(c.windowX, c.windowY),
                  (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b)
            << "window " << c.windowX << "," << c.windowY;
    }
}

TEST_F(WindowBackend, ChangedRowsReachTheWindowAtAWaitNotAtAPoll) {
    // A window's loop polls the keys with its cursor hidden; showing that frame would make
    // the cursor flicker. The probe paints the second quarter of the rows white.
    const std::string polled = (outDir_ / "polled.xwd").string();
    const std::string waited = (outDir_ / "waited.xwd").string();
    std::string output;
    ASSERT_EQ(RunProbe("640 480 256 '" + (outDir_ / "grid.xwd").string() + "' --repaint '" +
                           polled + "' '" + waited + "'",
                       output),
              0)
        << output;
    const Dump before = ReadDump(polled), after = ReadDump(waited);
    ASSERT_GT(before.width, 0);
    ASSERT_GT(after.width, 0);
    auto gridColour = [](int index) {
        const platform::Rgb c = platform::PaletteColor(256, static_cast<uint8_t>(index));
        return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    };
    const uint32_t white = 0xFFFFFF;
    // Window rows 1280 x 960: the band is 240..479; cells are 80 x 60 window pixels.
    const int x = 8 * 80 + 40;
    EXPECT_EQ(before.At(x, 300), gridColour(5 * 16 + 8));
    EXPECT_EQ(after.At(x, 240), white);
    EXPECT_EQ(after.At(x, 479), white);
    EXPECT_EQ(after.At(x, 239), gridColour(3 * 16 + 8));
    EXPECT_EQ(after.At(x, 480), gridColour(8 * 16 + 8));
    EXPECT_EQ(after.At(x, 900), gridColour(15 * 16 + 8));
}

TEST_F(WindowBackend, AFrameDrawnBeforeALongWaitIsInTheWindowDuringIt) {
    // The probe paints the second quarter of the rows black, then waits two seconds at once.
    const std::string during = (outDir_ / "during.xwd").string();
    std::string output;
    ASSERT_EQ(RunProbe("640 480 256 '" + (outDir_ / "grid.xwd").string() + "' --long-wait '" +
                           during + "'",
                       output),
              0)
        << output;
    const Dump dump = ReadDump(during);
    ASSERT_GT(dump.width, 0);
    const platform::Rgb c = platform::PaletteColor(256, 3 * 16 + 8);
    const int x = 8 * 80 + 40;  // 1280 x 960: cells of 80 x 60, the band at rows 240..479
    EXPECT_EQ(dump.At(x, 239), (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b);
    EXPECT_EQ(dump.At(x, 240), 0u);
    EXPECT_EQ(dump.At(x, 479), 0u);
}

TEST(WindowBackendWithoutDisplay, ModeCannotOpenAndOneLineSaysWhy) {
    const auto out = std::filesystem::path(CEREBRIX_BINARY_DIR) / "test-output" / "no-display";
    std::filesystem::create_directories(out);
    const std::string errors = (out / "stderr.txt").string();
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "
        "ASAN_OPTIONS=detect_leaks=0 '" +
        Probe() + "' 640 480 256 '" + (out / "x.xwd").string() + "' 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);  // the probe's status when OpenMode fails
    std::ifstream in(errors);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("cerebrix: cannot open a window", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

}  // namespace
