// The graphics library: one global state and lower-case drawing functions on it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct FontSlot {
    // 256 glyph blocks of `rows` row masks each; bit c of a mask is column c.
    std::vector<std::vector<uint32_t>> glyphs;
    bool registered = false;
    int16_t rows = 0;
    int16_t width = 0;
};

struct GraphState {
    bool squarePixels = false;
    bool vesaMode = false;
    int16_t windowGranularity = 0;
    int16_t currentBank = 0;
    int16_t scanLinePixels = 0;
    int16_t modeNumber = 0;
    int16_t result = 0;
    int16_t driver = 0;
    int16_t mode = 0;
    uint8_t savedTextMode = 0;
    std::array<uint8_t, 256> modeInfo{};
    bool graphicsActive = false;
    int16_t curX = 0, curY = 0;
    int16_t screenWidth = 0, screenHeight = 0;
    int16_t viewLeft = 0, viewTop = 0, viewRight = 0, viewBottom = 0;
    int16_t color = 0;
    int16_t bkColor = 0;
    int16_t fillColor = 0;
    std::array<FontSlot, 16> fonts{};
    int16_t textFont = 0, textDirection = 0, textSize = 0;
    int16_t hJustify = 0, vJustify = 0;
    int16_t xAspect = 0, yAspect = 0;
    int16_t xorMode = 0;
    int16_t thickness = 0;
    std::vector<uint8_t> fillStack;
    int32_t fillStackDepth = 0;
    const char* driverName = nullptr;
    std::array<const char*, 7> modeNames{};
    std::array<int16_t, 91> cosTable{};
    std::array<int16_t, 91> sinTable{};
    // The open mode's framebuffer (the platform's); null while closed.
    uint8_t* frame = nullptr;
    // A byte a row, set by every write (the platform's); non-null whenever `frame` is.
    uint8_t* rowsWritten = nullptr;
    // The viewport cut to the screen: what putpixel may really touch.
    int16_t clipLeft = 0, clipTop = 0, clipRight = -1, clipBottom = -1;
    // Window selections made since the mode opened (the bank model of VESA modes).
    int32_t bankSwitches = 0;
    // log2(64 / windowGranularity); granularities are powers of two up to 64 KB.
    int16_t bankShift = 0;
};

extern GraphState graphState;

// Drivers and results.
constexpr int16_t kDriverVga256 = 11;
constexpr int16_t kDriverVesa = 19;
constexpr int16_t kDriverEga = 3;
constexpr int16_t grOk = 0;
constexpr int16_t grNotDetected = -2;

// Fill pattern, text justification and direction, and putimage operation values.
constexpr int16_t kSolidFill = 1;
constexpr int16_t kJustifyLeft = 0, kJustifyCentre = 1, kJustifyRight = 2;
constexpr int16_t kJustifyBottom = 0, kJustifyTop = 2;
constexpr int16_t kHorizontal = 0;
// Slots of the built-in fonts.
constexpr int16_t kFontStandard = 0, kFontLarge = 1, kFontDigits = 2;
constexpr int16_t kCopyPut = 0;

// ---- Driver, modes, queries ----------------------------------------------
void initgraph(int16_t* driver, int16_t* mode, const char* path);
void detectgraph(int16_t* driver, int16_t* mode);
int16_t graphresult();
void graphdefaults();
void closegraph();
void restorecrtmode();
void cleardevice();
int16_t getmaxx();
int16_t getmaxy();
int16_t getmaxcolor();
const char* getmodename();
const char* getdrivername();
int16_t getgraphmode();
int16_t getmaxmode();
uint16_t setgraphbufsize(uint16_t size);

// ---- Primitives ------------------------------------------------------------
// Models the VESA bank window: selects the bank holding `offset` when it is not the current one.
// bank = (offset >> 16) * 64 / windowGranularity, with the division done as a shift.
inline void selectbank(uint32_t offset) {
    GraphState& g = graphState;
    const auto bank = static_cast<int16_t>((offset >> 16) << g.bankShift);
    if (bank != g.currentBank) {
        g.currentBank = bank;
        ++g.bankSwitches;
    }
}

inline void putpixel(int16_t x, int16_t y, int16_t color) {
    GraphState& g = graphState;
    const int px = x + g.viewLeft;
    const int py = y + g.viewTop;
    if (px < g.clipLeft || py < g.clipTop || px > g.clipRight || py > g.clipBottom ||
        !g.graphicsActive || g.frame == nullptr)
        return;
    const uint32_t offset = static_cast<uint32_t>(py) * g.scanLinePixels + px;
    if (g.vesaMode) selectbank(offset);
    uint8_t& pixel = g.frame[offset];
    g.rowsWritten[py] = 1;
    pixel = static_cast<uint8_t>(g.xorMode ? (color ^ pixel) : color);
}

// Absolute screen position, viewport not applied; 0 outside the screen.
inline int16_t getpixel(int16_t x, int16_t y) {
    const GraphState& g = graphState;
    if (x < 0 || y < 0 || x >= g.screenWidth || y >= g.screenHeight || !g.graphicsActive ||
        g.frame == nullptr)
        return 0;
    const uint32_t offset = static_cast<uint32_t>(y) * g.scanLinePixels + x;
    if (g.vesaMode) selectbank(offset);
    return g.frame[offset];
}

// Runs from the smaller to the larger end, inclusive, in the given colour.
void hline(int16_t x1, int16_t x2, int16_t y, int16_t color);
void vline(int16_t x, int16_t y1, int16_t y2, int16_t color);
void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void moveto(int16_t x, int16_t y);
void moverel(int16_t dx, int16_t dy);
void lineto(int16_t x, int16_t y);
void linerel(int16_t dx, int16_t dy);
int16_t getx();
int16_t gety();
void rectangle(int16_t left, int16_t top, int16_t right, int16_t bottom);
void bar(int16_t left, int16_t top, int16_t right, int16_t bottom);
void drawpoly(int16_t n, const int16_t* points);
void ellipse(int16_t x, int16_t y, int16_t start, int16_t end, int16_t xr, int16_t yr);
void arc(int16_t x, int16_t y, int16_t start, int16_t end, int16_t radius);
void circle(int16_t x, int16_t y, int16_t radius);
void fillellipse(int16_t x, int16_t y, int16_t xr, int16_t yr);
void sector(int16_t x, int16_t y, int16_t start, int16_t end, int16_t xr, int16_t yr);
void pieslice(int16_t x, int16_t y, int16_t start, int16_t end, int16_t radius);
void floodfill(int16_t x, int16_t y, int16_t border);
// Saturates at 65535: size buffers for getimage with SavedRectBytes instead.
uint16_t imagesize(int16_t left, int16_t top, int16_t right, int16_t bottom);
// Bytes getimage really writes for the rectangle (corners in any order): w * h + 4, unbounded.
size_t SavedRectBytes(int16_t left, int16_t top, int16_t right, int16_t bottom);
// `buffer` must hold SavedRectBytes(left, top, right, bottom) bytes.
void getimage(int16_t left, int16_t top, int16_t right, int16_t bottom, void* buffer);
void putimage(int16_t x, int16_t y, const void* buffer, int16_t op);
void setcolor(int16_t color);
int16_t getcolor();
void setbkcolor(int16_t color);
int16_t getbkcolor();
void setfillstyle(int16_t pattern, int16_t color);
void setwritemode(int16_t mode);
void setviewport(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t clip);
void clearviewport();
void setaspectratio(int16_t x, int16_t y);
void getaspectratio(int16_t* x, int16_t* y);
void setlinestyle(int16_t style, uint16_t pattern, int16_t thickness);
// Radius projections on the trig tables.
int16_t cosR(int16_t r, int16_t angle);
int16_t sinR(int16_t r, int16_t angle);

// ---- Text ---------------------------------------------------------------
void registerfont(int16_t slot, const void* fontData);
void settextstyle(int16_t font, int16_t direction, int16_t size);
void settextjustify(int16_t horizontal, int16_t vertical);
void outtextxy(int16_t x, int16_t y, const char* text);
void outtext(const char* text);
int16_t textwidth(const char* text);
int16_t textheight(const char* text);

// Built-in font data in registerfont's form (int32 rows, int32 width, 256 x rows masks).
const void* StandardFontData();  // 8 x 8, slot 0
const void* LargeFontData();     // 16 x 24, slot 1
const void* DigitFontData();     // 8 x 8 digits, slot 2

// ---- The rest of the classic interface: accepted and ignored ------------------
struct ArcCoords {
    int16_t x = 0, y = 0, xStart = 0, yStart = 0, xEnd = 0, yEnd = 0;
};
struct LineSettings {
    int16_t style = 0;
    uint16_t pattern = 0;
    int16_t thickness = 0;
};
struct FillSettings {
    int16_t pattern = 0, color = 0;
};
struct TextSettings {
    int16_t font = 0, direction = 0, charSize = 0, horiz = 0, vert = 0;
};
struct ViewSettings {
    int16_t left = 0, top = 0, right = 0, bottom = 0, clip = 0;
};
struct Palette {
    uint8_t size = 0;
    int8_t colors[16] = {};
};

void bar3d(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t depth,
           int16_t topFlag);
void fillpoly(int16_t n, const int16_t* points);
void setpalette(int16_t index, int16_t color);
void setallpalette(const Palette* palette);
void setrgbpalette(int16_t color, int16_t red, int16_t green, int16_t blue);
void getpalette(Palette* palette);
Palette* getdefaultpalette();
int16_t getpalettesize();
void setactivepage(int16_t page);
void setvisualpage(int16_t page);
void setfillpattern(const char* pattern, int16_t color);
void getfillpattern(char* pattern);
void setusercharsize(int16_t multX, int16_t divX, int16_t multY, int16_t divY);
int16_t installuserdriver(const char* name, int16_t (*detect)());
int16_t installuserfont(const char* name);
void getarccoords(ArcCoords* coords);
void getlinesettings(LineSettings* settings);
void getfillsettings(FillSettings* settings);
void gettextsettings(TextSettings* settings);
void getviewsettings(ViewSettings* settings);
// Registering drivers and fonts from memory is not supported: these return -11.
constexpr int16_t grError = -11;
int16_t registermemdriver(void* driver);
int16_t registerfardriver(void* driver);
int16_t registermemfont(void* font);
int16_t registerfarfont(void* font);
