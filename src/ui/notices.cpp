// Notices and questions: the general message window centred on the screen.
#include "ui/notices.h"

#include "graphics/graph.h"
#include "graphics/pictures.h"
#include "input/resource_startup.h"
#include "ui/message_windows.h"

namespace {

// Notices and questions all run in the one shared messageWindow, sized anew around the screen
// centre at each showing. Confirm reaches ShowAtCentre through AskAtCentre, and Notice is a
// Confirm with one button whose answer is dropped. NoticeWithPicture goes to the window directly,
// since it sets a picture and no icon.
int16_t CentreX() {
    return static_cast<int16_t>(getmaxx() / 2);
}

int16_t CentreY() {
    return static_cast<int16_t>(getmaxy() / 2);
}

}  // namespace

int16_t ShowAtCentre(const char* title, const char* text, int16_t buttons,
                     const char* const* labels, int icon) {
    // The icon number indexes messageIcons unchecked, so it must be a valid entry.
    return messageWindow.ShowWithIcon(CentreX(), CentreY(), title, text, buttons, labels,
                                      messageIcons[icon]);
}

ConfirmAnswer Confirm(const char* title, const char* text, int16_t buttons, int icon) {
    return AskAtCentre<ConfirmAnswer>(title, text, buttons, textTable.confirmLabels, icon);
}

void Notice(const char* title, const char* text, int icon) {
    Confirm(title, text, 1, icon);
}

void NoticeWithPicture(const char* title, const char* text, const mBitmap* picture) {
    messageWindow.ShowWithPicture(CentreX(), CentreY(), title, text, 1,
                                  textTable.confirmLabels.data(), picture);
}

void SaveErrorNotice() {
    NoticeWithPicture(textTable.alterEgoTitle, textTable.saveError, &Picture(kPictureError));
}
