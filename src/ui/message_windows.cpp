// The 256-colour look of the shared message windows.
#include "ui/message_windows.h"

void SetWindowColors256(mWindow& window, int16_t titleBar, int16_t titleText) {
    window.colorFrame = 103;
    window.colorLight = 101;
    window.colorDark = 57;
    window.colorButtonLight = 29;
    window.colorBody = 103;
    window.colorTitleBar = titleBar;
    window.colorTitleText = titleText;
}
