// The start-up sequence: from the command line to the main menu, whose end is the program's.
#include "shell/startup.h"

#include <string>

#include "files/config_file.h"
#include "files/game_settings.h"
#include "files/password_store.h"
#include "files/text_table.h"
#include "game/field_layout.h"
#include "graphics/display_record.h"
#include "graphics/graph.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "platform/cp866.h"
#include "shell/command_line.h"
#include "shell/first_start.h"
#include "shell/main_menu.h"
#include "ui/message_windows.h"
#include "ui/notices.h"

namespace {

constexpr int kExitNoGraphics = 1;
constexpr int16_t kFallbackFieldSize = 10;

void SetDriverColors(int16_t driver) {
    if (driver >= kDriverVga256) {
        SetWindowColors256(messageWindow, kMessageWindowTitle256);
        SetWindowColors256(fileNameWindow, kFileNameWindowTitle256);
        mouse.colorMap[5] = 88;
        mouse.colorMap[6] = 30;
        mouse.colorMap[13] = 90;
    } else {
        messageWindow.colorLight = 15;
        messageWindow.colorButtonLight = 15;
    }
}

// The display warnings are fixed Russian texts whatever the language.
void WarnAboutVga() {
    Notice("С VGA вы повеселитесь..."_cp866, "Купите же когда-нибудь SVGA!"_cp866, kIconAlarm);
}

// False when the player chose not to go on.
bool WarnAboutEga() {
    const ConfirmAnswer answer =
        Confirm("Монитор EGA?!"_cp866, "Вы - извращенец! Продолжить?"_cp866, 2, kIconAlarm);
    // Only the second button declines; Escape and the close box go on.
    if (answer == ConfirmAnswer::Cancel) return false;
    Notice("Ну, смотрите!"_cp866, "Вы сами этого хотели"_cp866, kIconWarning);
    return true;
}

}  // namespace

int StartUp(int argc, char** argv, FirstStartLanguage firstStart) {
    PrepareMainMenu();
    FillKeywordTable();

    int16_t driver = 0, mode = 0;
    detectgraph(&driver, &mode);
    gameSettings.configFileName = kDefaultConfigName;
    const bool oldLook = ReadCommandLine(argc, argv, &driver, &mode);

    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) return kExitNoGraphics;

    SetDriverColors(driver);
    PlaceAsFileNameWindow(fileNameWindow);
    const int16_t width = getmaxx(), height = getmaxy();
    displayRecord = {driver,
                     mode,
                     getmaxcolor(),
                     width,
                     height,
                     static_cast<int16_t>(width / 2),
                     static_cast<int16_t>(height / 2)};

    if (!mouse.IsPresent()) {
        closegraph();
        return kExitNoGraphics;
    }
    ResourceStartup();

    const bool languageFromLocale =
        firstStart == FirstStartLanguage::FromLocale && IsFirstStart(gameSettings.configFileName);
    LoadConfig(gameSettings.configFileName);
    gameSettings.columns = gameSettings.defaultColumns;
    gameSettings.rows = gameSettings.defaultRows;
    gameSettings.percent = gameSettings.defaultPercent;
    // The old program took any stored size: 276 x 5 was autosaved as 20 x 5 and restored as
    // another picture, 32767 x 32767 took gigabytes. A default this screen cannot show stays
    // stored (it may be meant for a larger mode), but this run starts at the fallback size.
    if (!FieldFitsScreen(gameSettings.columns, gameSettings.rows, getmaxx(), getmaxy())) {
        gameSettings.columns = kFallbackFieldSize;
        gameSettings.rows = kFallbackFieldSize;
    }
    if (!gameSettings.autosaveNameStored) MakeAutosaveName();
    if (languageFromLocale) TakeLanguageFromLocale(gameSettings.configFileName);
    if (oldLook) {
        gameSettings.longHighlight = 0;
        gameSettings.newStyleMainWindow = 0;
    }
    FillTextTable(gameSettings.russian != 0);
    mouse.SetCursor(cursorIds[kCursorArrow]);

    if (driver == kDriverVga256) {
        WarnAboutVga();
        gameSettings.columns = 5;
        gameSettings.rows = 5;
    }
    const bool declined = driver == kDriverEga && !WarnAboutEga();

    std::string password;
    const StoreRead store = LoadPasswordStore(password);
    gameSettings.adultPassword = store == StoreRead::Password ? password : std::string();
    gameSettings.passwordStoreDamaged = store == StoreRead::Damaged ? 1 : 0;

    // Declined at the warning: the menu never shows, but shuts down as after "Exit".
    if (declined) {
        ShutDownMainMenu();
    } else {
        MainMenu();
    }
    return 0;
}
