// The Passwords dialog: current password once, the new one twice, then the store is rewritten.
#include "dialogs/passwords_dialog.h"

#include <cstring>

#include "files/game_settings.h"
#include "files/password_store.h"
#include "files/text_table.h"
#include "graphics/graph.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "ui/notices.h"
#include "ui/password_window.h"

namespace {

void ShowProblem(const char* text) {
    Notice(textTable.title, text, kIconInfo);
}

}  // namespace

void PasswordsDialog() {
    cleardevice();
    mouse.SetCursor(cursorIds[kCursorDialog]);
    mPasswordWindow window;
    for (;;) {
        if (window.Run() != ConfirmAnswer::Ok) break;
        // The fields keep their text between runs, so only the wrong one needs retyping.
        if (!IsAdultPassword(window.editCurrent->text)) {
            ShowProblem(textTable.wrongPassword);
        } else if (std::strcmp(window.editNew->text, window.editRepeat->text) == 0) {
            gameSettings.adultPassword = window.editNew->text;
            // The password holds for this run either way; the old program said nothing when the
            // next run would not know it.
            if (!SavePasswordStore(gameSettings.adultPassword)) SaveErrorNotice();
            break;
        } else {
            ShowProblem(textTable.passwordsDontMatch);
        }
    }
    mouse.SetCursor(cursorIds[kCursorArrow]);
}
