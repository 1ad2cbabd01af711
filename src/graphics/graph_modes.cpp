// Driver and mode selection, opening and closing a mode, and the state queries.
#include <cstring>

#include "graphics/graph.h"
#include "graphics/trig_tables.h"
#include "platform/adapter.h"
#include "platform/platform.h"

namespace {

constexpr int16_t kModeEga = 0x10;
constexpr int16_t kModeVga256 = 0x13;
constexpr int16_t kModeVesa400 = 0x100;
constexpr uint8_t kTextMode = 0x03;
constexpr int16_t kAspectUnit = 10000;
constexpr int16_t kGranularityKb = 64;

using platform::DisplayMode;

constexpr const char* kModeNames[7] = {
    "640 x 400 SVGA",   "640 x 480 SVGA", "800 x 600 SVGA", "1024 x 768 SVGA",
    "1280 x 1024 SVGA", "320 x 200 VGA",  "640 x 350 EGA",
};

bool Is256ColorDriver(int16_t driver) {
    return (driver >= 15 && driver <= 17) || (driver >= 19 && driver <= 22) || driver == 42;
}

// The mode number a driver and mode index select, 0 for none.
int16_t MapMode(int16_t driver, int16_t mode) {
    static constexpr int16_t k16[5] = {0x10, 0x12, 0x102, 0x104, 0x106};
    static constexpr int16_t k256[5] = {0x100, 0x101, 0x103, 0x105, 0x107};
    if (driver == kDriverVga256) return kModeVga256;
    if (mode < 0 || mode > 4) return 0;
    if (driver == 14 || driver == 18) return k16[mode];
    if (Is256ColorDriver(driver)) return k256[mode];
    return 0;
}

void PutWord(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

// The parts of a VESA mode information block a display would report for this mode.
void FillModeInfo(const DisplayMode& entry, int16_t scanLine) {
    auto& info = graphState.modeInfo;
    info.fill(0);
    PutWord(&info[0], 0x009B);          // supported, colour, graphics
    info[2] = 0x07;                     // window A readable and writable
    info[3] = 0x07;                     // window B likewise
    PutWord(&info[4], kGranularityKb);  // granularity
    PutWord(&info[6], 64);              // window size in KB
    PutWord(&info[8], 0xA000);
    PutWord(&info[10], 0xA000);
    PutWord(&info[16], static_cast<uint16_t>(scanLine));
    PutWord(&info[18], static_cast<uint16_t>(entry.width));
    PutWord(&info[20], static_cast<uint16_t>(entry.height));
    info[25] = entry.colors == 256 ? 8 : 4;
}

// The mode's framebuffer from the platform; null, and no framebuffer, when the display cannot
// show the mode.
const DisplayMode* OpenFramebuffer(GraphState& g) {
    const DisplayMode* entry = platform::FindDisplayMode(g.modeNumber);
    const bool open =
        entry != nullptr && platform::OpenMode(entry->width, entry->height, entry->colors);
    g.frame = open ? platform::Framebuffer() : nullptr;
    g.rowsWritten = open ? platform::RowsWritten() : nullptr;
    return open ? entry : nullptr;
}

}  // namespace

void detectgraph(int16_t* driver, int16_t* mode) {
    GraphState& g = graphState;
    g.modeNumber = 0;
    switch (platform::DetectedAdapter()) {
        case platform::Adapter::Vesa:
            *driver = kDriverVesa;
            *mode = 1;
            g.modeNumber = 0x101;
            g.result = grOk;
            break;
        case platform::Adapter::Vga:  // modes 0x13 and 0x12 both present
            *driver = kDriverVga256;
            *mode = 0;
            g.modeNumber = kModeVga256;
            g.result = grOk;
            break;
        case platform::Adapter::Ega:  // 0x10 only
            *driver = kDriverEga;
            *mode = 1;
            g.modeNumber = kModeEga;
            g.result = grOk;
            break;
        default:
            *driver = grNotDetected;
            g.result = grNotDetected;
            break;
    }
}

void initgraph(int16_t* driver, int16_t* mode, const char* /*path*/) {
    GraphState& g = graphState;
    g.graphicsActive = false;
    g.squarePixels = true;
    g.xAspect = g.yAspect = kAspectUnit;
    g.modeNumber = MapMode(*driver, *mode);
    if (g.modeNumber == 0) {
        detectgraph(driver, mode);
        if (g.modeNumber == 0) {
            g.result = grNotDetected;
            return;
        }
    }
    g.savedTextMode = kTextMode;

    // The old program took a BIOS mode set as done even where the display could not show the
    // mode; without a framebuffer there is nothing to draw on, so it fails like a VESA refusal.
    const DisplayMode* entry = OpenFramebuffer(g);
    if (entry == nullptr) {
        g.result = grNotDetected;
        return;
    }
    g.scanLinePixels = static_cast<int16_t>(platform::Stride());
    if (g.modeNumber > kModeVga256) {
        FillModeInfo(*entry, g.scanLinePixels);
        g.windowGranularity = static_cast<int16_t>(g.modeInfo[4] | (g.modeInfo[5] << 8));
        g.bankShift = 0;
        while ((g.windowGranularity << g.bankShift) < 64) ++g.bankShift;
        g.screenWidth = g.scanLinePixels;
        g.vesaMode = true;
    } else {
        g.screenWidth = entry->width;
        g.vesaMode = false;
    }
    g.bankSwitches = 0;

    g.driverName = g.modeNumber > kModeVga256    ? "VESA SVGA"
                   : g.modeNumber == kModeVga256 ? "VGA256"
                                                 : "EGA";
    for (size_t i = 0; i < g.modeNames.size(); ++i) g.modeNames[i] = kModeNames[i];

    g.screenHeight = entry->height;
    if (g.modeNumber == kModeEga || g.modeNumber == kModeVga256 || g.modeNumber == kModeVesa400) {
        g.squarePixels = false;
        g.xAspect = static_cast<int16_t>(((g.screenHeight * 20 / g.screenWidth) * 4 / 3) * 500);
    }

    g.result = grOk;
    g.graphicsActive = true;
    g.driver = *driver;
    g.mode = *mode;

    for (FontSlot& slot : g.fonts) slot = FontSlot{};
    registerfont(0, StandardFontData());
    BuildTrigTables(g.cosTable, g.sinTable);
    graphdefaults();
}

int16_t graphresult() {
    return graphState.result;
}

void graphdefaults() {
    GraphState& g = graphState;
    g.curX = g.curY = 0;
    setviewport(0, 0, static_cast<int16_t>(g.screenWidth - 1),
                static_cast<int16_t>(g.screenHeight - 1), 1);
    g.color = 15;
    g.bkColor = 0;
    g.fillColor = 15;
    g.currentBank = 0;
    g.textFont = 0;
    g.textDirection = 0;
    g.textSize = 1;
    g.hJustify = 0;
    g.vJustify = 0;
    g.xorMode = 0;
    g.thickness = 1;
}

void closegraph() {
    GraphState& g = graphState;
    platform::CloseMode();
    g.frame = nullptr;
    g.rowsWritten = nullptr;
    g.graphicsActive = false;
    for (FontSlot& slot : g.fonts) slot = FontSlot{};
}

void restorecrtmode() {
    platform::CloseMode();
    graphState.frame = nullptr;
    graphState.rowsWritten = nullptr;
}

void cleardevice() {
    GraphState& g = graphState;
    // Setting the mode again also brings it back after restorecrtmode went to text.
    if (g.frame == nullptr && g.graphicsActive) OpenFramebuffer(g);
    if (g.frame == nullptr) return;
    std::memset(g.frame, 0, static_cast<size_t>(g.scanLinePixels) * g.screenHeight);
    std::memset(g.rowsWritten, 1, static_cast<size_t>(g.screenHeight));
}

int16_t getmaxx() {
    return graphState.screenWidth;
}
int16_t getmaxy() {
    return graphState.screenHeight;
}
int16_t getmaxcolor() {
    return graphState.modeNumber >= kModeVga256 ? 255 : 15;
}

const char* getmodename() {
    const GraphState& g = graphState;
    // 0x12 is not 0x13 and is named as EGA too, as the old program did.
    if (g.modeNumber > kModeVga256) return g.modeNames[static_cast<size_t>(g.mode)];
    if (g.modeNumber == kModeVga256) return g.modeNames[5];
    return g.modeNames[6];
}

const char* getdrivername() {
    return graphState.driverName;
}
int16_t getgraphmode() {
    return graphState.mode;
}
int16_t getmaxmode() {
    return 0;
}
uint16_t setgraphbufsize(uint16_t /*size*/) {
    return 0;
}
