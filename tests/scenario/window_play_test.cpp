// The real window on a virtual X display: a game played with the system pointer, then closed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "scenario/scenario_run.h"

// Last: its macros would clash with the test framework's names.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process; killed if still running when this goes.
class Child {
  public:
    template <typename Start>
    explicit Child(Start start) {
        pid = fork();
        if (pid == 0) {
            start();
            _exit(127);
        }
    }
    ~Child() {
        if (pid > 0 && !exited) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    // The exit status, or -1 when it has not ended within the time.
    int WaitFor(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(20ms);
        }
        return -1;
    }
    pid_t pid = -1;
    bool exited = false;
};

// A window dump as 0xRRGGBB pixels; Xvfb's 24-bit screen stores them in 3 or 4 bytes.
struct Dump {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Dump ReadDump(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in), {}};
    Dump dump;
    if (data.size() < 100) return dump;
    auto field = [&](int i) {
        const uint8_t* p = &data[i * 4];
        return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
    };
    const uint32_t header = field(0), width = field(4), height = field(5), order = field(7);
    const uint32_t bits = field(11), stride = field(12), colors = field(19);
    const size_t start = header + colors * 12;
    const uint32_t bytes = bits / 8;
    if ((bytes != 3 && bytes != 4) || data.size() < start + static_cast<size_t>(stride) * height)
        return dump;
    dump.width = static_cast<int>(width);
    dump.height = static_cast<int>(height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* p = &data[start + y * stride + x * bytes];
            const uint8_t* low = order == 0 ? p : p + bytes - 3;
            dump.pixels.push_back(order == 0 ? (low[2] << 16 | low[1] << 8 | low[0])
                                             : (low[0] << 16 | low[1] << 8 | low[2]));
        }
    return dump;
}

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
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        server = std::make_unique<Child>([&] {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
        });
        close(fds[1]);
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') display.push_back(c);
        close(fds[0]);
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        display = ":" + display;
        x = XOpenDisplay(display.c_str());
        ASSERT_NE(x, nullptr);
    }
    void TearDown() override {
        if (x) XCloseDisplay(x);
    }

    std::string Run(const std::string& command) const {
        std::string output;
        if (FILE* pipe = popen(("DISPLAY=" + display + " " + command).c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
            pclose(pipe);
        }
        return output;
    }

    Dump Screen(const std::string& name) const {
        const std::string path = (folder.Path().parent_path() / name).string();
        Run("xwd -root -silent > " + path + " 2>&1");
        return ReadDump(path);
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

    std::unique_ptr<Child> server;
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
    const std::string name = "hangup.asv";
    const Window window = StartProgram(name);
    ASSERT_NE(window, 0u);
    StartGame(window);
    kill(program->pid, SIGHUP);
    EXPECT_EQ(program->WaitFor(10s), 0);
    EXPECT_TRUE(folder.Has(name)) << "SIGHUP left no autosave";
}

TEST_F(WindowPlay, AWindowDestroyedByAnotherProgramKeepsTheGame) {
    const std::string name = "destroyed.asv";
    const Window window = StartProgram(name);
    ASSERT_NE(window, 0u);
    StartGame(window);
    XDestroyWindow(x, window);
    XFlush(x);
    EXPECT_EQ(program->WaitFor(10s), 0);
    EXPECT_TRUE(folder.Has(name)) << "a destroyed window left no autosave";
}

TEST_F(WindowPlay, AConnectionCutByAnotherProgramKeepsTheGame) {
    const std::string name = "killed.asv";
    const Window window = StartProgram(name);
    ASSERT_NE(window, 0u);
    StartGame(window);
    XKillClient(x, window);
    XFlush(x);
    EXPECT_EQ(program->WaitFor(10s), 0);
    EXPECT_TRUE(folder.Has(name)) << "a cut connection left no autosave";
}

TEST_F(WindowPlay, TheXServerGoingAwayKeepsTheGame) {
    const std::string name = "server.asv";
    const Window window = StartProgram(name);
    ASSERT_NE(window, 0u);
    StartGame(window);
    XCloseDisplay(x);  // this test's own connection would end the test with it
    x = nullptr;
    kill(server->pid, SIGTERM);
    EXPECT_EQ(program->WaitFor(10s), 0);
    EXPECT_TRUE(folder.Has(name)) << "a lost X server left no autosave";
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
