// mEdit: the single-line text-entry element with mask and blinking caret.
#pragma once

#include <cstdint>

#include "ui/object.h"

class mEdit : public mObject {
  public:
    static constexpr int16_t kCapacity = 127;

    mEdit(int16_t newLeft, int16_t newTop, int16_t newRight, int16_t newBottom);

    // At most kCapacity characters; the caret goes to the end.
    void SetText(const char* s);
    void DeleteAt(int16_t position);
    void OpenGapAt(int16_t position);
    // Toggles the caret on every tenth call.
    void BlinkCaret();

    void FocusIn() override;
    void FocusOut() override;
    void Draw() override;
    // Reads one waiting key, if any, then blinks the caret.
    void Poll() override;

    int16_t caret = 0;
    int16_t length = 0;
    int16_t blinkCounter = 0;
    char text[kCapacity + 1] = {};
    char display[kCapacity + 1] = {};
    char maskChar = 0;  // 0 shows the text itself
    int16_t backColor = 236;
    int16_t textColor = 91;
};
