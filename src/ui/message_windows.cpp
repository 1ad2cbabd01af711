// The look and place start-up gives the shared message windows.
#include "ui/message_windows.h"

// Writes one fixed set of palette numbers into a window, with only the title colours left to the
// caller, and gives a window the file-name window's fixed rectangle.
void SetWindowColors256(mWindow& window, TitleColors title) {
    window.colorFrame = 103;
    window.colorLight = 101;
    window.colorDark = 57;
    window.colorButtonLight = 29;
    window.colorBody = 103;
    window.colorTitleBar = title.bar;
    window.colorTitleText = title.text;
}

void PlaceAsFileNameWindow(mWindow& window) {
    window.SetRect(kFileNameWindowRect.left, kFileNameWindowRect.top, kFileNameWindowRect.right,
                   kFileNameWindowRect.bottom);
}
