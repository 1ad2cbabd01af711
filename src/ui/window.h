// mWindow: the framed modal window with title bar, close box, push buttons and elements.
#pragma once

#include <cstdint>
#include <optional>

#include "input/border.h"
#include "input/rect.h"
#include "input/saved_screen.h"
#include "ui/object.h"

class mBitmap;

// The eleven colour slots by number, in field order.
enum WindowColorSlot {
    kSlotFrame = 0,
    kSlotLight,
    kSlotDark,
    kSlotButton,
    kSlotButtonLight,
    kSlotButtonDark,
    kSlotButtonText,
    kSlotBody,
    kSlotText,
    kSlotTitleBar,
    kSlotTitleText,
    kWindowColorSlotCount
};

class mWindow {
  public:
    mWindow();
    // Frees the saved screen if still open, without putting it back.
    ~mWindow() = default;
    mWindow(const mWindow&) = delete;
    mWindow& operator=(const mWindow&) = delete;

    // Ignored while the window is open.
    void SetRect(int16_t newLeft, int16_t newTop, int16_t newRight, int16_t newBottom);
    // Ignores null; records a copy of the element's rectangle as its click area.
    void AddChild(mObject* element);
    bool IsOpen() const { return isOpen != 0; }
    // Saves the screen and draws frame, body and title bar; false (nothing drawn) when it
    // cannot save.
    bool Open();
    // Restores the screen if open.
    void Close();
    // Computes buttonAreas and draws the close box and the buttons.
    void LayoutButtons();
    // Open, then title, corner picture, elements and buttons.
    void Draw();
    // The modal loop over n buttons; labels[0] belongs to the close box. Returns the button
    // released on (0 for the close box), 1 for accept (Enter, element), 0 for cancel.
    int16_t DoModal(int16_t n, const char* const* labelList);
    // Sets colour slot 0..10; other numbers are ignored.
    void SetColorSlot(int slot, int16_t color);

    SavedScreen savedScreen;  // the screen under the open window
    uint8_t isOpen = 0;
    int16_t titleWidth = 0;
    int16_t textWidth = 0;
    int16_t buttonPitch = 0;  // 0: DoModal computes it from the labels
    int16_t buttonCount = 0;
    const char* const* labels = nullptr;
    const char* title = nullptr;       // not owned; must be set before showing
    const uint8_t* icon = nullptr;     // 128-byte cursor-form shape, drawn in the corner
    const mBitmap* picture = nullptr;  // drawn in the corner
    int16_t left = 100;
    int16_t right = 200;
    int16_t top = 100;
    int16_t bottom = 200;
    oBorder buttonAreas;  // 0 the close box, 1..n the buttons
    mObjectList children;
    oBorder childAreas;  // click areas, same order as children
    int16_t focus = -1;
    int16_t colorFrame = 7;
    int16_t colorLight = 6;
    int16_t colorDark = 8;
    int16_t colorButton = 7;
    int16_t colorButtonLight = 6;
    int16_t colorButtonDark = 8;
    int16_t colorButtonText = 0;
    int16_t colorBody = 15;
    int16_t colorText = 0;
    int16_t colorTitleBar = 2;
    int16_t colorTitleText = 15;
    int16_t titleHeight = 16;

  protected:
    // The widest label plus 4, at least 30 when all labels are narrow.
    int16_t WidestLabelPitch(int16_t n, const char* const* labelList) const;

  private:
    // DoModal's answers besides a button's place.
    static constexpr int16_t kAnswerAccept = 1;
    static constexpr int16_t kAnswerCancel = 0;

    // The title bar dragged: the outline drawn where the window would go, and the pointer.
    struct DragState {
        bool active = false;
        Rect outline;
        int16_t x = 0;
        int16_t y = 0;
    };

    // DoModal's steps, in the order each pass takes them. Prepares the elements and tells
    // whether none takes the keyboard.
    bool PrepareElements();
    // Left button down: the drag starts on the title bar, a button shows pressed.
    void Press(int16_t hit);
    // Any button down on a focusable element moves the focus there.
    void MoveFocus(int16_t childHit);
    // Left button held: the outline follows the pointer.
    void Drag();
    // Left button up: a drag moves the window there (true); the buttons are drawn raised.
    bool Drop();
    // An element's accept or cancel request.
    std::optional<int16_t> ElementRequest() const;
    // Enter accepts, Escape cancels.
    std::optional<int16_t> KeyAnswer();
    void FinishElements();

    bool HasElement(int16_t k) const;
    // The window, its elements and their click areas moved to the outline's place.
    void MoveTo(const Rect& place);

    DragState drag;
};
