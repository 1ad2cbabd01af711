// The real window on a virtual X display: a game played with the system pointer, then closed.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "scenario/scenario_run.h"
#include "support/virtual_display.h"
#include "support/xwd_dump.h"

// Last: its macros would clash with the test framework's names.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;
using support::Child;
using support::Dump;
using support::OnPath;

// The program's own colours in the standard 256-colour table.
constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kUnmarked = 0xAAAAAA;

// A 10 x 10 field on 640 x 480 has its grid corner at (270, 169); cells are 18 pixels apart.
int CellX(int column) {
    return 270 + 18 * column + 9;
}
int CellY(int row) {
    return 169 + 18 * row + 9;
}

class WindowPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool") || !OnPath("xwd"))
            GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
        server = std::make_unique<support::VirtualDisplay>();
        display = server->Name();
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        x = XOpenDisplay(display.c_str());
        ASSERT_NE(x, nullptr);
    }
    void TearDown() override {
        if (x) XCloseDisplay(x);
    }

    std::string Run(const std::string& command) const { return server->Run(command); }

    Dump Screen(const std::string& name) const {
        const std::string path = (folder.Path().parent_path() / name).string();
        Run("xwd -root -silent > " + path + " 2>&1");
        return support::ReadDump(path);
    }

    // What a window manager sends when the window's close box is clicked.
    void CloseWindow(Window window) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, window, False, NoEventMask, &event);
        XFlush(x);
    }

    // Starts the program in the folder with a named autosave and every animation off but
    // the marks' plain colours; returns its window, opened at one pixel a screen pixel.
    Window StartProgram(const std::string& autosave) {
        std::vector<uint8_t> config = {'0', '.', '5', '5', '\n', 0x0C, 0x05};
        for (int color : {15, 145, 29, 0, 51, 205, 103, 28})
            config.insert(config.end(), {uint8_t(color), 0});
        config.insert(config.end(), {uint8_t(autosave.size()), 0});
        config.insert(config.end(), autosave.begin(), autosave.end());
        config.insert(config.end(), {10, 0, 10, 0, 65, 0});
        folder.Write("DEFAULT.CFG", config);
        const std::string dir = folder.Path().string();
        const std::string env = display;
        program = std::make_unique<Child>([&] {
            if (chdir(dir.c_str()) != 0) return;
            setenv("DISPLAY", env.c_str(), 1);
            execl(CEREBRIX_BINARY_DIR "/cerebrix", "cerebrix", static_cast<char*>(nullptr));
        });
        const std::string found = Run("xdotool search --sync --onlyvisible --name '^Cerebrix$'");
        return std::strtoul(found.c_str(), nullptr, 10);
    }

    // Pointer over window pixel (px, py), then a click of `button` (1 left, 3 right).
    void Click(Window window, int px, int py, int button) const {
        Run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(px) +
            " " + std::to_string(py) + " sleep 0.1 click " + std::to_string(button) + " sleep 0.2");
    }

    // "New playing", and one cell marked: an unfinished game.
    void StartGame(Window window) const {
        std::this_thread::sleep_for(500ms);
        Click(window, 320, 150, 1);
        std::this_thread::sleep_for(800ms);
        Click(window, CellX(0), CellY(0), 1);
    }

    // An unfinished game, then `end` (given the window): the program leaves with status 0 and
    // the game in its autosave.
    void ExpectGameKeptAfter(const std::string& autosave, const std::function<void(Window)>& end) {
        const Window window = StartProgram(autosave);
        ASSERT_NE(window, 0u);
        StartGame(window);
        end(window);
        EXPECT_EQ(program->WaitFor(10s), 0);
        EXPECT_TRUE(folder.Has(autosave)) << autosave << ": no autosave";
    }

    std::unique_ptr<support::VirtualDisplay> server;
    std::unique_ptr<Child> program;
    std::string display;
    Display* x = nullptr;
    scenario::Folder folder;
};

TEST_F(WindowPlay, PointerPlaysAGameAndClosingTheWindowKeepsIt) {
    const std::string name = "windowed.asv";
    const Window window = StartProgram(name);
    ASSERT_NE(window, 0u);
    XWindowAttributes attributes{};
    ASSERT_NE(XGetWindowAttributes(x, window, &attributes), 0);
    ASSERT_EQ(attributes.width, 640) << "one window pixel a screen pixel on 800 x 600";
    auto at = [&](int px, int py) {
        return " --window " + std::to_string(window) + " " + std::to_string(px) + " " +
               std::to_string(py);
    };
    StartGame(window);
    Click(window, CellX(1), CellY(0), 3);
    Run("xdotool mousemove" + at(CellX(5), CellY(5)) + " sleep 0.5");
    const Dump pointed = Screen("pointed.xwd");
    Run("xdotool mousemove" + at(600, 470) + " sleep 0.5");
    const Dump away = Screen("away.xwd");
    ASSERT_GT(pointed.width, 0);
    ASSERT_GT(away.width, 0);

    // Where the window sits on the screen, as the X server has placed it by now.
    int left = 0, top = 0;
    Window child = 0;
    XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &left, &top, &child);
    auto pixel = [&](const Dump& dump, int px, int py) { return dump.At(left + px, top + py); };
    EXPECT_EQ(pixel(away, CellX(0), CellY(0)), kBlack);
    EXPECT_EQ(pixel(away, CellX(1), CellY(0)), kWhite);
    EXPECT_EQ(pixel(away, CellX(2), CellY(0)), kUnmarked);
    // The drawn cursor sits under the system pointer: its square changes with it, and only it.
    int changedUnder = 0, changedBeside = 0;
    for (int dy = 0; dy < 16; ++dy)
        for (int dx = 0; dx < 16; ++dx) {
            const int px = CellX(5) + dx, py = CellY(5) + dy;
            if (pixel(pointed, px, py) != pixel(away, px, py)) ++changedUnder;
            if (pixel(pointed, px - 20, py) != pixel(away, px - 20, py)) ++changedBeside;
        }
    EXPECT_GT(changedUnder, 10);
    EXPECT_EQ(changedBeside, 0);

    CloseWindow(window);
    EXPECT_EQ(program->WaitFor(10s), 0);
    EXPECT_TRUE(folder.Has(name)) << "the game left no autosave";
}

// A closed terminal or session, the X server going away, or another program destroying the
// window or cutting its connection: each leaves as the close box does, the game kept.
TEST_F(WindowPlay, HangUpKeepsTheGameAsClosingDoes) {
    ExpectGameKeptAfter("hangup.asv", [&](Window) { kill(program->Pid(), SIGHUP); });
}

TEST_F(WindowPlay, AWindowDestroyedByAnotherProgramKeepsTheGame) {
    ExpectGameKeptAfter("destroyed.asv", [&](Window window) {
        XDestroyWindow(x, window);
        XFlush(x);
    });
}

TEST_F(WindowPlay, AConnectionCutByAnotherProgramKeepsTheGame) {
    ExpectGameKeptAfter("killed.asv", [&](Window window) {
        XKillClient(x, window);
        XFlush(x);
    });
}

TEST_F(WindowPlay, TheXServerGoingAwayKeepsTheGame) {
    ExpectGameKeptAfter("server.asv", [&](Window) {
        XCloseDisplay(x);  // this test's own connection would end the test with it
        x = nullptr;
        server->Stop();
    });
}

// With a folder standing at the autosave's name no game can be kept: the close box, a signal and
// a lost display each end with status 1 and a line in error.log instead of losing it in silence.
TEST_F(WindowPlay, EachEndWithAnAutosaveThatCannotBeWrittenSaysSoWithStatus1) {
    const std::string name = "blocked.asv";
    std::filesystem::create_directories(folder.Path() / name / "inside");
    const std::function<void(Window)> ends[] = {
        [&](Window window) { CloseWindow(window); },
        [&](Window) { kill(program->Pid(), SIGTERM); },
        [&](Window window) {
            XKillClient(x, window);
            XFlush(x);
        },
    };
    int end = 0;
    for (const auto& leave : ends) {
        const Window window = StartProgram(name);
        ASSERT_NE(window, 0u);
        StartGame(window);
        leave(window);
        EXPECT_EQ(program->WaitFor(10s), 1) << end;
        const std::vector<uint8_t> log = folder.Read("error.log");
        const std::string text(log.begin(), log.end());
        int lines = 0;
        for (std::size_t at = 0;
             (at = text.find(" The unfinished game could not be written to the autosave " + name,
                             at)) != std::string::npos;
             ++at) {
            ++lines;
        }
        EXPECT_EQ(lines, ++end);
    }
}

TEST(WindowStart, WithoutADisplayEndsWithStatus1) {
    scenario::Folder folder;
    const std::string dir = folder.Path().string();
    Child program([&] {
        if (chdir(dir.c_str()) != 0) return;
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        if (!freopen("/dev/null", "w", stderr)) return;
        execl(CEREBRIX_BINARY_DIR "/cerebrix", "cerebrix", static_cast<char*>(nullptr));
    });
    EXPECT_EQ(program.WaitFor(10s), 1);
}

}  // namespace
