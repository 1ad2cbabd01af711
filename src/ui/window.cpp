// mWindow: saving the screen, drawing the frame and buttons, and the modal loop.
#include "ui/window.h"

#include <algorithm>
#include <optional>

#include "graphics/bitmap.h"
#include "graphics/graph.h"
#include "input/mouse.h"
#include "input/rect.h"
#include "platform/platform.h"
#include "ui/drawing.h"
#include "ui/keyboard.h"
#include "ui/pass_loop.h"

namespace {

constexpr int16_t kMinOpenHeight = 14;  // Open needs more than this from top to bottom
constexpr int16_t kMinOpenWidth = 16;
constexpr int16_t kTitleBarIndent = 19;  // the corner picture sits left of the bar
constexpr int16_t kGrooveIndent = 20;    // the groove and the drag area spare this at each end
constexpr int16_t kMinButtonHalf = 26;   // the narrowest button face, before halving
constexpr int16_t kNarrowPitch = 20;     // a computed pitch below this...
constexpr int16_t kWidenedPitch = 30;    // ...becomes this
constexpr int16_t kLoopWaitMs = 10;
constexpr int16_t kDragStepWaitMs = 50;
constexpr int16_t kOutlineColor = 15;

void DrawOutline(const Rect& r) {
    setwritemode(1);
    setcolor(kOutlineColor);
    rectangle(r.left, r.top, r.right, r.bottom);
    setwritemode(0);
}

}  // namespace

mWindow::mWindow() = default;

void mWindow::SetRect(int16_t newLeft, int16_t newTop, int16_t newRight, int16_t newBottom) {
    if (isOpen) return;
    left = newLeft;
    top = newTop;
    right = newRight;
    bottom = newBottom;
}

void mWindow::SetColorSlot(int slot, int16_t color) {
    int16_t mWindow::*const slots[kWindowColorSlotCount] = {
        &mWindow::colorFrame,      &mWindow::colorLight,       &mWindow::colorDark,
        &mWindow::colorButton,     &mWindow::colorButtonLight, &mWindow::colorButtonDark,
        &mWindow::colorButtonText, &mWindow::colorBody,        &mWindow::colorText,
        &mWindow::colorTitleBar,   &mWindow::colorTitleText,
    };
    if (slot >= 0 && slot < kWindowColorSlotCount) this->*slots[slot] = color;
}

void mWindow::AddChild(mObject* element) {
    if (element == nullptr) return;
    children.Add(element);
    childAreas.Set(static_cast<int16_t>(children.Count() - 1), element->left, element->top,
                   element->right, element->bottom);
}

bool mWindow::Open() {
    if (isOpen || bottom - top <= kMinOpenHeight || right - left <= kMinOpenWidth) return false;
    mouse.HideCursor();
    if (!savedScreen.Save(Rect{left, top, right, bottom})) return false;
    isOpen = 1;

    setfillstyle(kSolidFill, colorBody);
    bar(left, top, right, bottom);

    setcolor(colorLight);
    line(left, bottom, left, top);
    line(left, top, right, top);
    setcolor(colorDark);
    line(left, bottom, right, bottom);
    line(right, bottom, right, top + 1);

    setcolor(colorFrame);
    line(left + 1, bottom - 1, left + 1, top + 1);
    line(left + 1, top + 1, right - 1, top + 1);
    line(left + 1, bottom - 1, right - 1, bottom - 1);
    line(right - 1, bottom - 1, right - 1, top + 1);

    const int16_t h = titleHeight;
    setfillstyle(kSolidFill, colorTitleBar);
    bar(left + kTitleBarIndent, top + 2, right - 2, top + h + 2);

    setcolor(colorLight);
    line(left + kGrooveIndent, top + h - 2, right - kGrooveIndent, top + h - 2);
    setcolor(colorFrame);
    line(left + kGrooveIndent, top + h - 1, right - kGrooveIndent, top + h - 1);
    setcolor(colorDark);
    line(left + kGrooveIndent, top + h, right - kGrooveIndent, top + h);

    mouse.ShowCursor();
    return true;
}

void mWindow::Close() {
    if (!isOpen) return;
    mouse.HideCursor();
    savedScreen.Restore();
    isOpen = 0;
    mouse.ShowCursor();
}

void mWindow::LayoutButtons() {
    const int16_t h = titleHeight;
    for (int16_t i = 0; i <= buttonCount; ++i) {
        const char* label = labels != nullptr && labels[i] != nullptr ? labels[i] : "";
        const int16_t half = std::max<int16_t>(textwidth(label), kMinButtonHalf) / 2;
        if (i == 0) {
            buttonAreas.Set(0, right - h, top + 4, right - 4, top + h);
        } else {
            // From the left edge, not centred: a button may hang over either side.
            const int16_t cx = left + buttonPitch * i - buttonPitch / 2;
            buttonAreas.Set(i, cx - half - 2, bottom - 22, cx + half + 2, bottom - 4);
        }
        Rect r;
        buttonAreas.Get(i, &r.left, &r.top, &r.right, &r.bottom);
        setfillstyle(kSolidFill, colorButton);
        bar(r.left, r.top, r.right, r.bottom);
        if (i == 0) {
            setcolor(colorButtonText);
            line(r.left + 4, r.top + 4, r.right - 4, r.bottom - 4);
            line(r.right - 4, r.top + 4, r.left + 4, r.bottom - 4);
        } else {
            // A light copy one pixel up and left shows as an engraved shadow.
            setcolor(colorButtonLight);
            DrawCenteredText(Rect{static_cast<int16_t>(r.left - 2), static_cast<int16_t>(r.top - 2),
                                  r.right, r.bottom},
                             label);
            setcolor(colorButtonText);
            DrawCenteredText(r, label);
        }
        DrawFrameAt(i, colorButtonLight, colorButtonDark, kRingsOutlined, 2, buttonAreas);
    }
}

void mWindow::Draw() {
    Open();
    mouse.HideCursor();
    setcolor(colorTitleText);
    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyCentre, kJustifyTop);
    outtextxy((left + right) / 2, top + 5, title != nullptr ? title : "");
    if (picture != nullptr) picture->Draw(left + 2, top + 2);
    if (icon != nullptr) mouse.DrawShape(icon, left + 2, top + 2);
    for (int16_t k = 0; k < children.Count(); ++k) children[k]->Draw();
    LayoutButtons();
    mouse.ShowCursor();
}

int16_t mWindow::WidestLabelPitch(int16_t n, const char* const* labelList) const {
    int16_t pitch = 0;
    for (int16_t i = 1; i <= n; ++i) {
        const int16_t w = textwidth(labelList[i]) + 4;
        if (w > pitch) pitch = w;
        // Tested after every label, so a narrow first label can fix the pitch at 30.
        if (pitch < kNarrowPitch) pitch = kWidenedPitch;
    }
    return pitch;
}

bool mWindow::PrepareElements() {
    bool keyboardFree = true;
    for (int16_t k = 0; k < children.Count(); ++k) {
        mObject* element = children[k];
        if (element->focusable) keyboardFree = false;
        element->focused = k == focus ? 1 : 0;
        element->Prepare();
    }
    return keyboardFree;
}

bool mWindow::HasElement(int16_t k) const {
    return k >= 0 && k < children.Count();
}

void mWindow::Press(int16_t hit) {
    drag.x = mouse.GetX();
    drag.y = mouse.GetY();
    drag.active = left + kGrooveIndent < drag.x && drag.x < right - kGrooveIndent && top < drag.y &&
                  drag.y < top + titleHeight;
    if (drag.active) {
        drag.outline = Rect{left, top, right, bottom};
        DrawOutline(drag.outline);
    }
    if (hit >= 0)
        DrawFrameAt(hit, colorButtonDark, colorButtonLight, kRingsPressed, 2, buttonAreas);
}

void mWindow::MoveFocus(int16_t childHit) {
    if (!HasElement(childHit) || childHit == focus || !children[childHit]->focusable) return;
    if (HasElement(focus)) {
        children[focus]->FocusOut();
        children[focus]->focused = 0;
    }
    focus = childHit;
    children[focus]->focused = 1;
    children[focus]->FocusIn();
}

void mWindow::Drag() {
    const int16_t previousX = drag.x;
    const int16_t previousY = drag.y;
    drag.x = mouse.GetX();
    drag.y = mouse.GetY();
    const int16_t dx = drag.x - previousX;
    const int16_t dy = drag.y - previousY;
    if (!drag.active || (dx == 0 && dy == 0)) return;
    Rect& outline = drag.outline;
    DrawOutline(outline);
    // Each axis stops at the screen edge on its own.
    if (outline.left + dx >= 0 && outline.right + dx <= getmaxx()) {
        outline.left += dx;
        outline.right += dx;
    }
    if (outline.top + dy >= 0 && outline.bottom + dy <= getmaxy()) {
        outline.top += dy;
        outline.bottom += dy;
    }
    DrawOutline(outline);
    PassLoop::Hold(kDragStepWaitMs);
}

bool mWindow::Drop() {
    const bool moved = drag.active;
    if (moved) {
        DrawOutline(drag.outline);
        Close();
        MoveTo(drag.outline);
        Draw();
        mouse.HideCursor();
        drag.active = false;
    }
    LayoutButtons();
    return moved;
}

void mWindow::MoveTo(const Rect& place) {
    const int16_t dl = place.left - left;
    const int16_t dt = place.top - top;
    const int16_t dr = place.right - right;
    const int16_t db = place.bottom - bottom;
    for (int16_t k = 0; k < children.Count(); ++k) {
        mObject* element = children[k];
        element->left += dl;
        element->top += dt;
        element->right += dr;
        element->bottom += db;
    }
    for (int16_t k = 0; k < childAreas.Count(); ++k) {
        childAreas.Set(k, childAreas.GetLeft(k) + dl, childAreas.GetTop(k) + dt,
                       childAreas.GetRight(k) + dr, childAreas.GetBottom(k) + db);
    }
    left = place.left;
    top = place.top;
    right = place.right;
    bottom = place.bottom;
}

std::optional<int16_t> mWindow::ElementRequest() const {
    std::optional<int16_t> answer;
    // A later element's request wins over an earlier one's.
    for (int16_t k = 0; k < children.Count(); ++k) {
        if (children[k]->acceptRequest) answer = kAnswerAccept;
        if (children[k]->cancelRequest) answer = kAnswerCancel;
    }
    return answer;
}

// Only keys the machine holds count: the half of an extended key read before the window
// opened stays for its reader, so the main menu complains about a function key twice.
// The old program's window, answered with Enter, took that half as its first key and so
// swallowed the second complaint; each key is now read whole from the machine.
std::optional<int16_t> mWindow::KeyAnswer() {
    if (!platform::KeyWaiting()) return std::nullopt;
    const uint16_t code = platform::ReadKey();
    uint8_t c = code & 0xFF;
    if (c == kKeyExtended) c = static_cast<uint8_t>(code >> 8);
    if (c == kKeyEnter) return kAnswerAccept;
    if (c == kKeyEsc) return kAnswerCancel;
    return std::nullopt;
}

void mWindow::FinishElements() {
    for (int16_t k = 0; k < children.Count(); ++k) {
        children[k]->acceptRequest = 0;
        children[k]->cancelRequest = 0;
    }
    for (int16_t k = 0; k < children.Count(); ++k) children[k]->Finish();
}

int16_t mWindow::DoModal(int16_t n, const char* const* labelList) {
    buttonCount = n;
    labels = labelList;
    settextstyle(kFontStandard, kHorizontal, 1);
    settextjustify(kJustifyCentre, kJustifyTop);
    titleWidth = textwidth(title != nullptr ? title : "");
    if (buttonPitch == 0) buttonPitch = WidestLabelPitch(n, labelList);

    const int16_t initialFocus = focus;
    const bool keyboardFree = PrepareElements();
    Draw();
    // Draw leaves the cursor shown, and the focused element draws its focus look next.
    mouse.HideCursor();
    if (HasElement(focus)) children[focus]->FocusIn();
    const int16_t savedCursor = mouse.GetCursor();

    drag = DragState{false, Rect{}, mouse.GetX(), mouse.GetY()};
    int16_t result = 0;
    bool done = false;
    // A focused field blinks its caret by passes; a window of buttons alone waits for input.
    bool blinks = false;
    for (int16_t k = 0; k < children.Count(); ++k) blinks = blinks || children[k]->focusable;
    PassLoop loop(PassOrder::ShowWaitUpdateHide, kLoopWaitMs,
                  blinks ? PassSteps::OwnSteps : PassSteps::InputOnly);
    const auto pass = [&](bool due) {
        const int16_t hit = mouse.FindArea(static_cast<int16_t>(n + 1), buttonAreas.Items());
        const int16_t childHit = mouse.FindArea(&childAreas);
        const bool leftReleased = mouse.LeftReleased();
        const bool anyPressed =
            mouse.LeftPressed() || mouse.MiddlePressed() || mouse.RightPressed();

        if (mouse.LeftPressed()) Press(hit);
        if (anyPressed) MoveFocus(childHit);
        if (mouse.LeftDown()) Drag();
        const bool moved = leftReleased && Drop();
        // A release on a button answers it; one that ends a drag does not.
        result = hit;
        done = !moved && leftReleased && hit >= 0;

        // The field's keys and caret go with the due passes.
        if (due && HasElement(focus)) children[focus]->Poll();
        if (const auto request = ElementRequest()) {
            done = true;
            result = *request;
        }
        if (keyboardFree) {
            if (const auto key = KeyAnswer()) {
                done = true;
                result = *key;
            }
        }
    };
    do {
        loop.Run(pass);
    } while (!done);

    mouse.SetCursor(savedCursor);
    FinishElements();
    focus = initialFocus;
    Close();
    return result;
}
