// The graphics library: one global state and lower-case drawing functions on it.
#pragma once

#include <array>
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
};

extern GraphState graphState;

// Drivers and results.
constexpr int16_t kDriverVga256 = 11;
constexpr int16_t kDriverVesa = 19;
constexpr int16_t kDriverEga = 3;
constexpr int16_t grOk = 0;
constexpr int16_t grNotDetected = -2;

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
void putpixel(int16_t x, int16_t y, int16_t color);
int16_t getpixel(int16_t x, int16_t y);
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
uint16_t imagesize(int16_t left, int16_t top, int16_t right, int16_t bottom);
// `buffer` must hold (width * height + 4) bytes: what getimage really writes.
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
