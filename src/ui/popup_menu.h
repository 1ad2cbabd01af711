// mPopupWin and mPopupMenu: pop-up panels over a saved background, and the item menu.
#pragma once

#include <cstdint>

#include "input/border.h"
#include "input/saved_screen.h"

class mPopupWin {
  public:
    mPopupWin() = default;
    virtual ~mPopupWin() = default;
    mPopupWin(const mPopupWin&) = delete;
    mPopupWin& operator=(const mPopupWin&) = delete;

    // Opens, follows the mouse until closed, restores the screen. The caller hides the
    // cursor first; it returns with the cursor hidden.
    void DoModal();
    // The loop ends at its next check.
    void Close() { closeRequest = 1; }

    virtual void Prepare() {}
    virtual void DrawContents() {}
    virtual void BeforeClose() {}
    virtual void AfterClose() {}
    // True to keep waiting.
    virtual bool Track() { return true; }

    uint8_t closeRequest = 0;
    int16_t panelColor = 28;
    int16_t lightColor = 30;
    int16_t darkColor = 26;
    uint8_t framed = 0;
    int16_t width = 100;
    int16_t height = 100;
    int16_t left = 10;
    int16_t top = 10;
    int16_t right = 0;   // left + width - 1 once opened
    int16_t bottom = 0;  // top + height once opened
    const char* className = "mPopupWin";

  private:
    SavedScreen savedScreen;
};

class mPopupMenu : public mPopupWin {
  public:
    // Neither the array nor the strings are copied. No items (null or nItems <= 0) gives an
    // empty menu and an error-log record.
    mPopupMenu(const char* const* itemList, int16_t nItems);

    // Lays the menu out at (x, y), runs it, returns the chosen item or -1.
    int16_t Run(int16_t x, int16_t y);

    void Prepare() override;
    void DrawContents() override;
    bool Track() override;

    int16_t marginX = 5;
    int16_t marginY = 3;
    int16_t itemHeight = 12;
    int16_t selected = -1;
    int16_t itemCount = 0;
    const char* const* items = nullptr;
    int16_t highlighted = -1;
    oBorder itemAreas;
    int16_t textColor = 16;
    int16_t highlightColor = 23;
};

// State 0 normal, 1 highlighted, anything else colour 31 with underline. Nothing for a null
// menu or an index out of range.
void DrawItem(const mPopupMenu* menu, int16_t index, int16_t state);
