// The toolkit's windows drawn over a backdrop for the golden pictures.
#include "ui/window_scenes.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "files/text_table.h"
#include "graphics/pictures.h"
#include "input/resource_startup.h"
#include "ui/edit.h"
#include "ui/message_windows.h"
#include "ui/msg_window.h"
#include "ui/password_window.h"
#include "ui/popup_menu.h"
#include "window_test_support.h"

namespace window_scenes {

namespace {

// A fresh 640 x 480 screen filled with one colour, so that what a window saves and restores
// is visible.
void OpenBackdrop(const Dir& dir) {
    // The reset makes a scene independent of those drawn before it. Reaching the end of a script
    // must not end the run, since one scene can play several.
    headless::Reset(headless::Setup{.quitAtScriptEnd = false});
    int16_t driver = kDriverVesa;
    int16_t mode = 1;
    initgraph(&driver, &mode, "");
    window_test::ResetMouse();
    headless::SetShotsDir(dir.string());
    // A static is initialised once, so the resources load for the first scene only and later
    // scenes reuse them.
    static const bool loaded = (ResourceStartup(), true);
    (void)loaded;
    mouse.SetCursor(cursorIds[kCursorArrow]);
    FillTextTable(false);
    setfillstyle(1, 3);
    bar(0, 0, 639, 479);
}

// The shot is taken while the loop runs, then the script ends it.
void PlayThenShoot(const std::string& script, const std::string& name, const std::string& end) {
    // This only loads the script; the window's own loop plays it, so the call must come before
    // Show or Run. The wait gives that loop 100 ms to handle the input and draw before the shot,
    // and the closing input has to come last.
    const auto error = headless::LoadScript(script + "wait 100\nshot " + name + "\n" + end);
    // The error is read only when the check fails, which is exactly when there is one.
    EXPECT_FALSE(error.has_value()) << error->line << ": " << error->reason;
}

}  // namespace

void MessageWindow(const Dir& dir) {
    OpenBackdrop(dir);
    mMsgWindow window;
    SetWindowColors256(window, kMessageWindowTitle256);
    PlayThenShoot("move 330 262\n", "window_message.png", "key esc\n");
    window.ShowWithIcon(320, 240, textTable.title, textTable.quitQuestion, 2,
                        textTable.confirmLabels.data(), messageIcons[kIconInfo]);
}

void FileNameWindow(const Dir& dir) {
    OpenBackdrop(dir);
    mEdit edit(kFileNameEditRect.left, kFileNameEditRect.top, kFileNameEditRect.right,
               kFileNameEditRect.bottom);
    // The window keeps using the field through this pointer, so the field is declared first and
    // outlives it.
    mMsgWindow window(&edit);
    SetWindowColors256(window, kFileNameWindowTitle256);
    PlaceAsFileNameWindow(window);
    edit.SetText("");
    // No click is needed here, because this window gives its field the focus from the start.
    PlayThenShoot("type puzzle7\n", "window_file_name.png", "key esc\n");
    window.ShowWithPicture(0, 0, textTable.saveMap, textTable.typeFileName, 2,
                           textTable.confirmLabels.data(), &Picture(kPictureSave));
    // Esc closes the window but leaves the typed text in the field.
    EXPECT_STREQ(edit.text, "puzzle7");
}

void PasswordWindows(const Dir& dir) {
    OpenBackdrop(dir);
    mPasswordWindow window;
    PlayThenShoot("click 100 142\ntype secret\n", "window_password.png", "key esc\n");
    window.Run();
    // The dialog is drawn on the same backdrop, so anything the first window left behind would
    // show in its picture.
    mPasswordDialog dialog;
    PlayThenShoot("click 200 142\ntype abcd\n", "window_password_dialog.png", "key esc\n");
    dialog.Run();
    EXPECT_STREQ(dialog.edit->text, "abcd");
}

void MainMenuPopup(const Dir& dir) {
    OpenBackdrop(dir);
    const TextTable& t = textTable;
    // The position in this array is the number Run returns for a chosen item. The texts are read
    // only after OpenBackdrop has filled the table.
    const char* const items[] = {t.menuExit,     t.menuNewPlaying,   t.menuGameOptions,
                                 t.menuLanguage, t.menuColorOptions, t.menuContinue,
                                 t.menuAbout,    t.menuLoad,         t.menuCreate,
                                 t.menuRestore,  t.menuSize,         t.menuPasswords};
    mPopupMenu menu(items, static_cast<int16_t>(std::size(items)));
    // Rows start 3 below the top and are 12 apart, so y 185 falls in row 5, which begins at 120 +
    // 3 + 60 = 183. The click at (600, 20) is outside the menu and closes it with -1.
    PlayThenShoot("move 250 185\n", "window_popup_menu.png", "click 600 20\n");
    mouse.HideCursor();
    EXPECT_EQ(menu.Run(200, 120), -1);
}

}  // namespace window_scenes
