// Game test helpers: a fresh screen and resources, clean records, a private folder, scripts.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "files/game_settings.h"
#include "files/random.h"
#include "files/text_table.h"
#include "game/field_layout.h"
#include "graphics/graph.h"
#include "input/mouse.h"
#include "input/resource_startup.h"
#include "platform/headless/headless.h"
#include "puzzle/puzzle_field.h"
#include "scenario/scenario_run.h"
#include "ui/window_test_support.h"

namespace game_test {

// VESA mode indices.
constexpr int16_t kMode640x480 = 1;
constexpr int16_t kMode1280x1024 = 4;

inline std::filesystem::path ShotsDir() {
    return window_test::TestShotsDir("shots_game");
}

// The script ends with a pause, so its last command is seen before the end-of-script quit.
// With throwOnQuit false a quit request calls the registered handler instead of throwing.
inline void OpenScreen(int16_t mode, const platform::LocalTime& start = {2003, 2, 1, 12, 0, 0},
                       int16_t driver = kDriverVesa, bool throwOnQuit = true) {
    headless::Setup setup;
    setup.start = start;
    setup.throwOnQuit = throwOnQuit;
    setup.adapter = driver == kDriverVesa ? platform::Adapter::Vesa : platform::Adapter::Vga;
    headless::Reset(setup);
    initgraph(&driver, &mode, "");
    // The pictures, shapes and icons are loaded once per process; a fresh mode loses the
    // extra fonts, and the mouse needs the new limits.
    static const bool started = (ResourceStartup(), true);
    (void)started;
    registerfont(1, LargeFontData());
    registerfont(2, DigitFontData());
    window_test::ResetMouse();
    mouse.SetCursor(cursorIds[kCursorArrow]);
    headless::SetShotsDir(ShotsDir().string());
}

inline void ResetGame() {
    DiscardField();
    gameSettings = GameSettings{};
    gameSettings.russian = 0;
    gameSettings.autosaveFileName = "autosave.asv";
    FillTextTable(false);
    editorMode = hintsOn = 0;
    rewardKept = 1;
    fieldLayout.highlightShown = false;
}

// A field of the given size whose solution is black where `black` says so, no marks.
template <typename Black>
void MakeField(int columns, int rows, Black black) {
    gameSettings.columns = static_cast<int16_t>(columns);
    gameSettings.rows = static_cast<int16_t>(rows);
    CreateField(columns, rows, false);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            puzzleField.solution[i][j] = black(i, j) ? 1 : 0;
            puzzleField.marks[i][j] = MarkNone;
        }
}

// Marks every cell as its solution says.
inline void MarkAllRight() {
    for (int i = 0; i < puzzleField.columnCount; ++i)
        for (int j = 0; j < puzzleField.rowCount; ++j)
            puzzleField.marks[i][j] = puzzleField.solution[i][j] ? MarkBlack : MarkWhite;
}

inline void Play(const std::string& script) {
    const auto error = headless::LoadScript(script + "\nwait 200\n");
    ASSERT_FALSE(error.has_value()) << error->line << ": " << error->reason;
}

// Centre of a cell and of a hot area of the live layout.
inline std::string CellPoint(int column, int row) {
    return std::to_string(fieldLayout.fieldLeft + kCellSize * column + 9) + " " +
           std::to_string(fieldLayout.fieldTop + kCellSize * row + 9);
}
inline std::string AreaPoint(int16_t area) {
    int16_t l = 0, t = 0, r = 0, b = 0;
    fieldLayout.hotAreas.Get(area, &l, &t, &r, &b);
    return std::to_string((l + r) / 2) + " " + std::to_string((t + b) / 2);
}

// Where button i (from 1) of the general message window lies when it shows this message
// centred on the screen: the same sums the window does.
inline std::string MessageButton(const char* title, const char* text, int n,
                                 const char* const* labels, int i) {
    settextstyle(0, 0, 1);
    int pitch = 0;
    for (int k = 1; k <= n; ++k) {
        pitch = std::max(pitch, textwidth(labels[k]) + 4);
        if (pitch < 20) pitch = 30;
    }
    int width = std::max(textwidth(title) + 32, static_cast<int>(textwidth(text)));
    width = std::max(width, pitch * n);
    const int left = getmaxx() / 2 - 6 - width / 2;
    const int step = width / n;
    const int bottom = getmaxy() / 2 + 29;
    return std::to_string(left + step * i - step / 2) + " " + std::to_string(bottom - 13);
}

// Each test runs in a fresh folder on a fresh 640 x 480 screen with a clean game.
class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenScreen(kMode640x480);
        ResetGame();
    }
    void TearDown() override { ResetGame(); }

    window_test::InFolder folder;
};

// The same fresh start for drawing outside a GameTest, with the shots going to `dir`; the
// random generator restarts too, as some screens draw from it before seeding it.
class Scene {
  public:
    explicit Scene(const std::filesystem::path& dir, int16_t mode = kMode640x480,
                   const platform::LocalTime& start = {2003, 2, 1, 12, 0, 0}) {
        OpenScreen(mode, start);
        ResetGame();
        SeedRandom(1);
        headless::SetShotsDir(dir.string());
    }
    ~Scene() { ResetGame(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

  private:
    window_test::InFolder folder;
};

}  // namespace game_test
