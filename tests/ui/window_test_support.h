// Helpers for the modal toolkit tests: a fresh screen, the mouse object reset, scripted input.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graphics/graph.h"
#include "input/mouse.h"
#include "input/test_screen.h"
#include "platform/headless/headless.h"
#include "scenario/scenario_run.h"

namespace window_test {

// A small white block as the cursor, so shots show where the pointer is.
inline CursorShape BlockCursor() {
    CursorShape shape{};
    for (int column = 0; column < 4; ++column) {
        shape[column * 2] = 0xFF;
        shape[column * 2 + 1] = 0xFF;
    }
    return shape;
}

// The mouse object lives for the whole test run: forget the last test's screen and position.
inline void ResetMouse() {
    mouse.present = true;
    mouse.shown = false;
    mouse.background.Discard();
    mouse.x = mouse.y = 0;
    mouse.leftDown = mouse.middleDown = mouse.rightDown = false;
    mouse.prevLeft = mouse.prevMiddle = mouse.prevRight = false;
    mouse.leftPressed = mouse.leftReleased = false;
    mouse.middlePressed = mouse.middleReleased = false;
    mouse.rightPressed = mouse.rightReleased = false;
    for (int i = 0; i < 16; ++i) mouse.colorMap[i] = static_cast<int16_t>(i);
    mouse.Enable();
    static const int16_t id = mouse.AddCursor(BlockCursor(), 0, 0);
    mouse.SetCursor(id);
}

// Where the running test writes its shots, for a person to look at: one folder per test,
// because CTest runs tests side by side and a shot read back must be the test's own.
inline std::filesystem::path TestShotsDir(const char* area) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "other";
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    std::filesystem::path dir = std::filesystem::path(CEREBRIX_BINARY_DIR) / area / name;
    std::filesystem::create_directories(dir);
    return dir;
}

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::Setup setup;
        setup.quitAtScriptEnd = quitAtScriptEnd;
        headless::Reset(setup);
        int16_t driver = kDriverVesa;
        int16_t mode = 1;  // 640 x 480 x 256
        initgraph(&driver, &mode, "");
        ResetMouse();
        headless::SetShotsDir(ShotsDir());
    }

    // A loop still waiting when its script has run out ends the test with TimedOut. (A quit
    // at the script's end could arrive in the very pass that sees the last command.)
    bool quitAtScriptEnd = false;

    static void Play(const std::string& script) {
        const auto error = headless::LoadScript(script);
        ASSERT_FALSE(error.has_value()) << error->line << ": " << error->reason;
    }

    static std::string ShotsDir() { return TestShotsDir("shots_ui").string(); }

    static scenario::Shot Shot(const std::string& name) {
        return scenario::ReadPalettedPng(std::filesystem::path(ShotsDir()) / name);
    }
};

// Runs the test in a fresh working folder (for error.log) and goes back afterwards.
class InFolder {
  public:
    InFolder() : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder.Path());
    }
    ~InFolder() { std::filesystem::current_path(previous); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

    const scenario::Folder& Folder() const { return folder; }

  private:
    scenario::Folder folder;
    std::filesystem::path previous;
};

}  // namespace window_test
