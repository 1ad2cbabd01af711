// The Passwords dialog: current password once, the new one twice, then the store is rewritten.
#include "dialogs/passwords_dialog.h"

#include <cstring>

#include "files/game_settings.h"
#include "files/password_store.h"
#include "files/text_table.h"
#include "graphics/graph.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "ui/message_windows.h"
#include "ui/password_window.h"

namespace {

void ShowProblem(const char* text) {
    messageWindow.ShowWithIcon(getmaxx() / 2, getmaxy() / 2, textTable.title, text, 1,
                               textTable.confirmLabels.data(), messageIcons[kIconInfo]);
}

}  // namespace

void PasswordsDialog() {
    cleardevice();
    mouse.SetCursor(cursorIds[kCursorDialog]);
    mPasswordWindow window;
    for (;;) {
        if (window.Run() != 1) break;
        // The fields keep their text between runs, so only the wrong one needs retyping.
        if (gameSettings.adultPassword != window.editCurrent->text) {
            ShowProblem(textTable.wrongPassword);
        } else if (std::strcmp(window.editNew->text, window.editRepeat->text) == 0) {
            gameSettings.adultPassword = window.editNew->text;
            SavePasswordStore(gameSettings.adultPassword);
            break;
        } else {
            ShowProblem(textTable.passwordsDontMatch);
        }
    }
    mouse.SetCursor(cursorIds[kCursorArrow]);
}
