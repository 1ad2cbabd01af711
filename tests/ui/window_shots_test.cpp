// Screenshots of the toolkit's windows and the pop-up menu, written for a person to look at.
#include <gtest/gtest.h>

#include "files/text_table.h"
#include "graphics/pictures.h"
#include "input/resource_startup.h"
#include "ui/edit.h"
#include "ui/message_windows.h"
#include "ui/msg_window.h"
#include "ui/password_window.h"
#include "ui/popup_menu.h"
#include "window_test_support.h"

namespace {

// Puts the toolkit's modal windows on a plain coloured screen and lets a script drive them. Play
// has to load the script first, because the call that opens a window returns only when its loop
// ends; ShotThen therefore places the shot before the key or click that ends it. The checks
// afterwards are light: a colour count, the typed text, the menu's result.
class WindowShotsTest : public window_test::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The comma expression makes ResourceStartup run once per process, in the first test's
        // SetUp and after the screen has been set up.
        static const bool loaded = (ResourceStartup(), true);
        (void)loaded;
        mouse.SetCursor(cursorIds[kCursorArrow]);
        FillTextTable(false);
        // A backdrop, so that what a window saves and restores is visible.
        setfillstyle(1, 3);
        bar(0, 0, 639, 479);
    }

    // The shot is taken while the loop runs, then the script ends it.
    static std::string ShotThen(const std::string& name, const std::string& end) {
        return "wait 100\nshot " + name + "\n" + end;
    }
};

TEST_F(WindowShotsTest, MessageWindow) {
    mMsgWindow window;
    SetWindowColors256(window, 110, 100);
    Play("move 330 262\n" + ShotThen("message_window.png", "key esc\n"));
    window.ShowWithIcon(320, 240, textTable.title, textTable.quitQuestion, 2,
                        textTable.confirmLabels.data(), messageIcons[kIconInfo]);
    EXPECT_GT(Shot("message_window.png").Count(202, 211, 438, 269, 103), 0);
}

TEST_F(WindowShotsTest, FileNameWindow) {
    mEdit edit(205, 240, 395, 260);
    mMsgWindow window(&edit);
    SetWindowColors256(window, 99, 131);
    window.SetRect(200, 200, 400, 300);
    edit.SetText("");
    Play("type puzzle7\n" + ShotThen("file_name_window.png", "key esc\n"));
    window.ShowWithPicture(0, 0, textTable.saveMap, textTable.typeFileName, 2,
                           textTable.confirmLabels.data(), &Picture(kPictureSave));
    // Esc closes the window, yet what was typed stays in the edit.
    EXPECT_STREQ(edit.text, "puzzle7");
}

TEST_F(WindowShotsTest, PasswordWindows) {
    mPasswordWindow window;
    Play("click 100 142\ntype secret\n" + ShotThen("password_window.png", "key esc\n"));
    window.Run();
    mPasswordDialog dialog;
    Play("click 200 142\ntype abcd\n" + ShotThen("password_dialog.png", "key esc\n"));
    dialog.Run();
    EXPECT_STREQ(dialog.edit->text, "abcd");
}

TEST_F(WindowShotsTest, MainMenuPopup) {
    mPopupMenu menu(textTable.mainMenuItems.data(), kMainMenuItemCount);
    Play("move 250 185\n" + ShotThen("popup_menu.png", "click 600 20\n"));
    mouse.HideCursor();
    // The script's last click, at (600, 20), is far from the menu opened at (200, 120), so no item
    // is chosen and the result is -1.
    EXPECT_EQ(menu.Run(200, 120), -1);
}

}  // namespace
