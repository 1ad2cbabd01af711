// cerebrix-bench-window: start-up, CPU, memory and click latency of the window, beside a peer.
//
// cerebrix-bench-window [--results] CEREBRIX [PEER]
// starts its own Xvfb (1280 x 1024, no window manager), runs each program in an empty folder
// and prints five figures for each, then their ratios. The peer (default
// /usr/games/sgt-pattern) is left out when it is not installed.
//  - start: from the start of the process until the window first shows what it settles to,
//    found from the window's pixels: rows of the screen are read every half millisecond and
//    the time is that of the first reading that matches the settled picture (98 % of the
//    pixels that lie in runs of one colour, so a twinkling star or the cursor does not count).
//  - idle CPU: the process's own CPU time over 10 s on its first screen, as a share of a core.
//  - game CPU: the same on a game screen with every animation (Cerebrix only), beside a bare
//    X11 client that only wakes and sends as many frames of about the same size.
//  - memory: peak resident set (VmHWM) and threads at the end.
//  - clicks, two ways: left clicks on one cell of a game, and left and right in turn on one
//    cell (Cerebrix's editor), each from the XTest click until the cell's pixels up and left
//    of the pointer (away from a cursor the program draws itself) change on the screen; the
//    median of 40.
//  - paces: steps a second of each animation of the game screen, read from the window
//    (Cerebrix only: the peer has none).
//  - results: a solved game's results screen (the starter map "heart"), in normal mode and
//    with slowProcessor: its CPU over 10 s and the fireworks' bursts a second, read from the
//    window (Cerebrix only; with --results, only these).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_window_floor.h"
#include "support/virtual_display.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A window may go between listing it and asking about it; that is no reason to stop.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// `program` started in `folder` with DISPLAY and HOME set and its output thrown away.
support::Child Start(const std::string& program, const fs::path& folder,
                     const std::string& display) {
    return support::Child([&] {
        if (chdir(folder.c_str()) != 0) return;
        setenv("DISPLAY", display.c_str(), 1);
        setenv("HOME", folder.c_str(), 1);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) return;
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    });
}

// CPU time of every thread of the process, in seconds.
double CpuSeconds(pid_t pid) {
    double total = 0;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "schedstat");
        double ns = 0;
        if (in >> ns) total += ns / 1e9;
    }
    return total;
}

double CpuShare(pid_t pid, std::chrono::seconds span) {
    const double before = CpuSeconds(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(span);
    return (CpuSeconds(pid) - before) / (MsSince(start) / 1000.0) * 100.0;
}

std::string StatusField(pid_t pid, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(name + ":", 0) == 0) {
            std::istringstream fields(line.substr(name.size() + 1));
            std::string value;
            fields >> value;
            return value;
        }
    }
    return "";
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

class Screen {
  public:
    explicit Screen(Display* d) : d_(d), root_(DefaultRootWindow(d)) {}

    // The largest viewable top-level window of the process, or 0.
    Window FindWindow(pid_t pid) const {
        const Atom pidAtom = XInternAtom(d_, "_NET_WM_PID", False);
        Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        Window best = 0;
        int bestArea = 0;
        if (!XQueryTree(d_, root_, &rootReturn, &parent, &children, &count)) return 0;
        for (unsigned i = 0; i < count; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long n = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(d_, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                                   &format, &n, &after, &data) != Success ||
                data == nullptr) {
                continue;
            }
            const long owner = n == 1 ? *reinterpret_cast<long*>(data) : -1;
            XFree(data);
            XWindowAttributes a{};
            if (owner != pid || !XGetWindowAttributes(d_, children[i], &a) ||
                a.map_state != IsViewable)
                continue;
            if (a.width * a.height > bestArea) {
                bestArea = a.width * a.height;
                best = children[i];
            }
        }
        if (children) XFree(children);
        return best;
    }

    Rect Place(Window w) const {
        XWindowAttributes a{};
        XGetWindowAttributes(d_, w, &a);
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(d_, w, root_, 0, 0, &x, &y, &child);
        return {x, y, a.width, a.height};
    }

    // Screen pixels of a rectangle, 0xRRGGBB, row after row.
    std::vector<uint32_t> Grab(const Rect& r) const {
        std::vector<uint32_t> out;
        XImage* image = XGetImage(d_, root_, r.x, r.y, static_cast<unsigned>(r.w),
                                  static_cast<unsigned>(r.h), AllPlanes, ZPixmap);
        if (image == nullptr) return out;
        out.reserve(static_cast<size_t>(r.w) * r.h);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) out.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
        XDestroyImage(image);
        return out;
    }

    uint32_t Pixel(int x, int y) const {
        const std::vector<uint32_t> p = Grab({x, y, 1, 1});
        return p.empty() ? 0 : p[0];
    }

    void MoveTo(int x, int y) const {
        XTestFakeMotionEvent(d_, DefaultScreen(d_), x, y, CurrentTime);
        XFlush(d_);
    }
    void Type(const std::string& text) const {
        for (const char c : text) {
            const char name[2] = {c, 0};
            Key(XStringToKeysym(name));
        }
    }
    void Key(KeySym symbol) const {
        const KeyCode code = XKeysymToKeycode(d_, symbol);
        XTestFakeKeyEvent(d_, code, True, CurrentTime);
        XFlush(d_);
        std::this_thread::sleep_for(30ms);
        XTestFakeKeyEvent(d_, code, False, CurrentTime);
        XFlush(d_);
        std::this_thread::sleep_for(60ms);
    }
    void Click(unsigned button) const {
        XTestFakeButtonEvent(d_, button, True, CurrentTime);
        XTestFakeButtonEvent(d_, button, False, CurrentTime);
        XFlush(d_);
    }

  private:
    Display* d_;
    Window root_;
};

struct Figures {
    std::optional<double> startMs, idleCpu, gameCpu, floorCpu, clickMs, leftClickMs;
    std::string hwm, threads;
    // Steps a second read from the screen: the running pixels under "Stop" and beside the
    // field, new stars of the twinkling background, and changes of the clock's face.
    std::optional<double> stopDotPace, clueDotPace, starPace, clockPace;
    // The results screen of a solved game, in normal mode and with slowProcessor: CPU and
    // bursts of the fireworks a second.
    std::optional<double> resultsCpu, slowResultsCpu, burstPace, slowBurstPace;
};

// Rows of the window read as fast as they can be, until the picture has stood still for a
// second; the start is the first reading that matches the settled rows.
std::optional<double> FirstSettledFrame(const Screen& screen, pid_t pid, Clock::time_point start,
                                        Rect& place) {
    Window w = 0;
    while (w == 0 && MsSince(start) < 10000) {
        w = screen.FindWindow(pid);
        if (w == 0) std::this_thread::sleep_for(200us);
    }
    if (w == 0) return std::nullopt;
    place = screen.Place(w);
    const int rows = 12;
    struct Reading {
        double ms;
        std::vector<uint32_t> pixels;
    };
    std::vector<Reading> readings;
    auto read = [&] {
        std::vector<uint32_t> all;
        for (int i = 0; i < rows; ++i) {
            const int y = place.y + place.h * (2 * i + 1) / (2 * rows);
            const std::vector<uint32_t> row = screen.Grab({place.x, y, place.w, 1});
            all.insert(all.end(), row.begin(), row.end());
        }
        return all;
    };
    double lastChange = MsSince(start);
    while (MsSince(start) - lastChange < 1000 && MsSince(start) < 15000) {
        Reading r{MsSince(start), read()};
        if (readings.empty() || r.pixels != readings.back().pixels) lastChange = r.ms;
        readings.push_back(std::move(r));
        std::this_thread::sleep_for(500us);
    }
    // Pixels in runs of three of one colour other than the background of the settled rows.
    const std::vector<uint32_t>& settled = readings.back().pixels;
    std::vector<size_t> marked;
    for (size_t i = 1; i + 1 < settled.size(); ++i) {
        if (settled[i] == settled[i - 1] && settled[i] == settled[i + 1] && settled[i] != 0)
            marked.push_back(i);
    }
    if (marked.empty()) return std::nullopt;
    for (const Reading& r : readings) {
        if (r.pixels.size() != settled.size()) continue;
        size_t same = 0;
        for (size_t i : marked) same += r.pixels[i] == settled[i];
        if (same * 100 >= marked.size() * 98) return r.ms;
    }
    return std::nullopt;
}

// Clicks at window pixel (px, py), left and right in turn, timing each until the pixels of the
// square up and left of the pointer change on the screen (a cursor the program draws itself
// hangs down and right of the pointer). A first left click, not timed, leaves a mark that
// the right click then changes.
std::optional<double> ClickLatency(const Screen& screen, const Rect& place, int px, int py,
                                   bool alternate = true) {
    const int x = place.x + px, y = place.y + py;
    const Rect box{x - 30, y - 30, 30, 30};
    screen.MoveTo(x, y);
    std::this_thread::sleep_for(500ms);
    screen.Click(1);
    std::this_thread::sleep_for(500ms);
    std::vector<double> times;
    for (int i = 0; i < 40; ++i) {
        const std::vector<uint32_t> was = screen.Grab(box);
        const auto start = Clock::now();
        screen.Click(alternate && i % 2 == 0 ? 3 : 1);
        while (screen.Grab(box) == was && MsSince(start) < 1000) {
        }
        times.push_back(MsSince(start));
        // One button alone waits out the double-click time, which a toolkit may keep for itself.
        std::this_thread::sleep_for(
            std::chrono::milliseconds((alternate ? 150 : 450) + 37 * (i % 3)));
    }
    std::sort(times.begin(), times.end());
    if (times.back() >= 1000) return std::nullopt;  // some click changed nothing
    return times[times.size() / 2];
}

uint32_t MostCommon(const std::vector<uint32_t>& pixels) {
    std::vector<uint32_t> sorted = pixels;
    std::sort(sorted.begin(), sorted.end());
    uint32_t best = 0;
    size_t bestRun = 0;
    for (size_t i = 0; i < sorted.size();) {
        size_t j = i;
        while (j < sorted.size() && sorted[j] == sorted[i]) ++j;
        if (j - i > bestRun) {
            bestRun = j - i;
            best = sorted[i];
        }
        i = j;
    }
    return best;
}

// One row of the window read every millisecond for `span`: a running pixel's steps a second.
// The strip is `length` pixels of the mode from window pixel (x, y), two window pixels a mode
// pixel; the dot is the one pixel of the strip not of the strip's colour.
std::optional<double> DotPace(const Screen& screen, const Rect& place, int x, int y, int length,
                              std::chrono::milliseconds span) {
    const Rect row{place.x + x, place.y + y, 2 * length, 1};
    auto dot = [&](const std::vector<uint32_t>& p) {
        if (p.size() < 3) return -1;
        const uint32_t strip = p[0] == p[1] ? p[0] : p[2];
        for (int i = 0; i < length; ++i)
            if (p[2 * i] != strip) return i;
        return -1;
    };
    int last = dot(screen.Grab(row));
    long steps = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < span) {
        std::this_thread::sleep_for(1ms);
        const int now = dot(screen.Grab(row));
        if (now < 0 || last < 0) {
            last = now;
            continue;
        }
        steps += ((now - last) % length + length) % length;
        last = now;
    }
    return steps / (MsSince(start) / 1000.0);
}

// A rectangle of the window read every `every` for `span`: how often a pixel of it turns from
// `background` to another colour (new stars), or, with no background given, how often the
// rectangle changes at all (the clock's face).
std::optional<double> ChangePace(const Screen& screen, const Rect& area,
                                 std::optional<uint32_t> background,
                                 std::chrono::milliseconds every, std::chrono::milliseconds span) {
    std::vector<uint32_t> last = screen.Grab(area);
    long changes = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < span) {
        std::this_thread::sleep_for(every);
        std::vector<uint32_t> now = screen.Grab(area);
        if (now.size() != last.size()) return std::nullopt;
        if (!background) {
            changes += now != last;
        } else {
            // Two window pixels a mode pixel each way: the top left one of each counts.
            for (int y = 0; y < area.h; y += 2)
                for (int x = 0; x < area.w; x += 2) {
                    const size_t i = static_cast<size_t>(y) * area.w + x;
                    changes += last[i] == *background && now[i] != *background;
                }
        }
        last = std::move(now);
    }
    return changes / (MsSince(start) / 1000.0);
}

// The sky of the results screen at 640 x 480 read every 4 ms for `span`: bursts a second. A
// burst lights black pixels within about 22 pixels of its point; the pixels newly lit between
// two readings are gathered in squares of 8, and squares within 4 of each other are one burst.
// The title and its board in the middle, which each burst draws again, are left out.
std::optional<double> BurstPace(const Screen& screen, const Rect& place,
                                std::chrono::milliseconds span) {
    constexpr int kWidth = 640, kSkyBottom = 256, kBoardLeft = 256, kBoardRight = 384;
    constexpr int kSquare = 8, kReach = 4;
    constexpr int kColumns = kWidth / kSquare, kRows = kSkyBottom / kSquare;
    const Rect sky{place.x, place.y, 2 * kWidth, 2 * kSkyBottom};
    auto read = [&] {
        std::vector<uint32_t> all = screen.Grab(sky);
        std::vector<uint8_t> lit(static_cast<size_t>(kWidth) * kSkyBottom);
        if (all.size() != static_cast<size_t>(sky.w) * sky.h) return lit;
        for (int y = 0; y < kSkyBottom; ++y)
            for (int x = 0; x < kWidth; ++x)
                lit[static_cast<size_t>(y) * kWidth + x] =
                    all[static_cast<size_t>(2 * y) * sky.w + 2 * x] != 0;
        return lit;
    };
    std::vector<uint8_t> last = read();
    long bursts = 0;
    const auto start = Clock::now();
    while (Clock::now() - start < span) {
        std::this_thread::sleep_for(4ms);
        std::vector<uint8_t> now = read();
        std::vector<int> squares(static_cast<size_t>(kColumns) * kRows, 0);
        for (int y = 0; y < kSkyBottom; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const size_t i = static_cast<size_t>(y) * kWidth + x;
                if (x >= kBoardLeft && x < kBoardRight) continue;
                if (now[i] && !last[i]) squares[(y / kSquare) * kColumns + x / kSquare] = 1;
            }
        // Each group of squares is flooded once; its first square counts a burst.
        for (int first = 0; first < kColumns * kRows; ++first) {
            if (squares[first] != 1) continue;
            ++bursts;
            std::vector<int> todo{first};
            squares[first] = 2;
            while (!todo.empty()) {
                const int at = todo.back();
                todo.pop_back();
                const int ax = at % kColumns, ay = at / kColumns;
                for (int y = std::max(0, ay - kReach); y <= std::min(kRows - 1, ay + kReach); ++y)
                    for (int x = std::max(0, ax - kReach); x <= std::min(kColumns - 1, ax + kReach);
                         ++x) {
                        int& square = squares[y * kColumns + x];
                        if (square == 1) {
                            square = 2;
                            todo.push_back(y * kColumns + x);
                        }
                    }
            }
        }
        last = std::move(now);
    }
    return bursts / (MsSince(start) / 1000.0);
}

fs::path EmptyFolder(const std::string& name) {
    fs::path folder = fs::temp_directory_path() /
                      ("cerebrix-bench-window-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Version 0.55; options 0x5DF: every animation (clock, twinkling background, running pixels,
// long highlight), English; default colours; an autosave name; 10 x 10 at 65 %.
void WriteAnimatedConfig(const fs::path& folder, bool indicateMoves = true) {
    std::string config(
        "0.55\n\xdf\x05\x0f\x00\x91\x00\x1d\x00\x00\x00\x33\x00\xcd\x00\x67"
        "\x00\x1c\x00\x0c\x00perf0000.asv\x0a\x00\x0a\x00\x41\x00",
        43);
    // Without the mistakes shown, clicks on one cell never open the mistakes dialogue.
    if (!indicateMoves) config[5] = '\xde';
    std::ofstream(folder / "DEFAULT.CFG", std::ios::binary) << config;
}

// The starter map "heart" (5 x 5): its picture, row after row, '#' black.
constexpr const char* kHeart[] = {".#.#.", "#####", "#####", ".###.", "..#.."};

// Load, Map, "heart", then every cell marked right (black with the left button, white with the
// right) and "End": the results screen of a solved game, its fireworks running. Each step is
// given time to be drawn; the pointer then rests off the sky.
bool ReachResults(const Screen& screen, const Rect& place) {
    // Mode pixels at 640 x 480: Load in the menu; the grid corner of a 5 x 5 field and "End".
    constexpr int kLoadX = 134, kLoadY = 95, kGridX = 293, kGridY = 204, kCell = 18;
    constexpr int kEndX = 265, kEndY = 188;
    auto click = [&](int x, int y, unsigned button) {
        screen.MoveTo(place.x + 2 * x, place.y + 2 * y);
        std::this_thread::sleep_for(100ms);
        screen.Click(button);
        std::this_thread::sleep_for(200ms);
    };
    click(kLoadX, kLoadY, 1);
    screen.Key(XK_Return);  // a map
    std::this_thread::sleep_for(300ms);
    screen.Type("heart");
    screen.Key(XK_Return);
    std::this_thread::sleep_for(500ms);
    screen.Key(XK_Return);  // "Loaded"
    std::this_thread::sleep_for(500ms);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            click(kGridX + kCell * column + 9, kGridY + kCell * row + 9,
                  kHeart[row][column] == '#' ? 1 : 3);
    click(kEndX, kEndY, 1);
    screen.MoveTo(place.x + place.w - 20, place.y + place.h - 20);
    std::this_thread::sleep_for(1500ms);
    // The results screen is black behind its fireworks; the game screen is not.
    return screen.Pixel(place.x + 2 * 600, place.y + 2 * 150) == 0;
}

// Options 0x5CD: as the animated configuration, without the notice of a full field; with
// `slow`, slowProcessor (0x5CF).
void WriteResultsConfig(const fs::path& folder, bool slow) {
    WriteAnimatedConfig(folder);
    std::string config;
    {
        std::ifstream in(folder / "DEFAULT.CFG", std::ios::binary);
        config.assign(std::istreambuf_iterator<char>(in), {});
    }
    config[5] = slow ? '\xcf' : '\xcd';
    std::ofstream(folder / "DEFAULT.CFG", std::ios::binary) << config;
}

// The results screen's CPU over 10 s and the bursts a second over 10 s.
void MeasureResults(const Screen& screen, const std::string& display, const std::string& program,
                    bool slow, std::optional<double>& cpu, std::optional<double>& pace) {
    const fs::path folder = EmptyFolder(slow ? "cerebrix-results-slow" : "cerebrix-results");
    WriteResultsConfig(folder, slow);
    std::error_code error;
    fs::copy_file(fs::path(CEREBRIX_BINARY_DIR) / "maps" / "heart.map", folder / "heart.map",
                  error);
    if (error) return;
    const auto start = Clock::now();
    support::Child p = Start(program, folder, display);
    Rect place;
    if (!FirstSettledFrame(screen, p.Pid(), start, place) || !ReachResults(screen, place)) {
        fs::remove_all(folder);
        return;
    }
    cpu = CpuShare(p.Pid(), 10s);
    pace = BurstPace(screen, place, 10s);
    fs::remove_all(folder);
}

Figures MeasureCerebrix(Display* d, const std::string& display, const std::string& program,
                        bool resultsOnly) {
    const Screen screen(d);
    Figures f;
    if (resultsOnly) {
        MeasureResults(screen, display, program, false, f.resultsCpu, f.burstPace);
        MeasureResults(screen, display, program, true, f.slowResultsCpu, f.slowBurstPace);
        return f;
    }
    // Mode pixels of the 640 x 480 menu and editor, at twice the size in the window.
    constexpr int kNewPlayingX = 320, kNewPlayingY = 150, kCreateX = 90, kCreateY = 390;
    constexpr int kCellX = 270 + 18 * 2, kCellY = 169 + 18 * 2;
    {
        const fs::path folder = EmptyFolder("cerebrix");
        WriteAnimatedConfig(folder);
        const auto start = Clock::now();
        support::Child p = Start(program, folder, display);
        Rect place;
        f.startMs = FirstSettledFrame(screen, p.Pid(), start, place);
        if (!f.startMs) return f;
        screen.MoveTo(place.x + place.w - 40, place.y + place.h - 40);
        std::this_thread::sleep_for(1s);
        f.idleCpu = CpuShare(p.Pid(), 10s);
        screen.MoveTo(place.x + 2 * kNewPlayingX, place.y + 2 * kNewPlayingY);
        std::this_thread::sleep_for(300ms);
        screen.Click(1);
        std::this_thread::sleep_for(1s);
        screen.MoveTo(place.x + place.w - 40, place.y + place.h / 2);
        std::this_thread::sleep_for(1s);
        f.gameCpu = CpuShare(p.Pid(), 10s);
        // The game screen of 10 x 10 at 640 x 480: the strip under "Stop" is row 30 from
        // x 15 to 86, the one beside the field row 353 from 120 to 265, the clock's face
        // x 88 to 150 (where no star lands) above row 26; stars are counted in the band above the
        // field's clues.
        f.stopDotPace = DotPace(screen, place, 2 * 15, 2 * 30 + 1, 72, 5s);
        f.clueDotPace = DotPace(screen, place, 2 * 120, 2 * 353 + 1, 146, 5s);
        f.clockPace =
            ChangePace(screen, {place.x + 2 * 88, place.y, 2 * 63, 2 * 26}, std::nullopt, 5ms, 10s);
        const Rect band{place.x + 2 * 160, place.y + 2 * 8, 2 * 470, 2 * 90};
        f.starPace = ChangePace(screen, band, MostCommon(screen.Grab(band)), 10ms, 20s);
        f.hwm = StatusField(p.Pid(), "VmHWM");
        f.threads = StatusField(p.Pid(), "Threads");
        fs::remove_all(folder);
    }
    {
        // What the game screen's frames cost any program on this display.
        support::Child floor([&] { bench::RunFloorClient(display); });
        std::this_thread::sleep_for(1s);
        f.floorCpu = CpuShare(floor.Pid(), 10s);
    }
    {
        // Left clicks on a cell of a game: each marks it or clears it.
        const fs::path folder = EmptyFolder("cerebrix-game");
        WriteAnimatedConfig(folder, false);
        const auto start = Clock::now();
        support::Child p = Start(program, folder, display);
        Rect place;
        if (!FirstSettledFrame(screen, p.Pid(), start, place)) return f;
        screen.MoveTo(place.x + 2 * kNewPlayingX, place.y + 2 * kNewPlayingY);
        std::this_thread::sleep_for(300ms);
        screen.Click(1);
        std::this_thread::sleep_for(1500ms);
        f.leftClickMs = ClickLatency(screen, place, 2 * kCellX + 30, 2 * kCellY + 30, false);
        fs::remove_all(folder);
    }
    {
        const fs::path folder = EmptyFolder("cerebrix-editor");
        WriteAnimatedConfig(folder);
        const auto start = Clock::now();
        support::Child p = Start(program, folder, display);
        Rect place;
        if (!FirstSettledFrame(screen, p.Pid(), start, place)) return f;
        screen.MoveTo(place.x + 2 * kCreateX, place.y + 2 * kCreateY);
        std::this_thread::sleep_for(300ms);
        screen.Click(1);
        std::this_thread::sleep_for(1500ms);
        // Near the cell's lower right corner; the watched pixel is up and left of it.
        f.clickMs = ClickLatency(screen, place, 2 * kCellX + 30, 2 * kCellY + 30);
        const std::string hwm = StatusField(p.Pid(), "VmHWM");
        if (std::atol(hwm.c_str()) > std::atol(f.hwm.c_str())) f.hwm = hwm;
        fs::remove_all(folder);
    }
    MeasureResults(screen, display, program, false, f.resultsCpu, f.burstPace);
    MeasureResults(screen, display, program, true, f.slowResultsCpu, f.slowBurstPace);
    return f;
}

Figures MeasurePeer(Display* d, const std::string& display, const std::string& program) {
    const Screen screen(d);
    Figures f;
    const fs::path folder = EmptyFolder("peer");
    const auto start = Clock::now();
    support::Child p = Start(program, folder, display);
    Rect place;
    f.startMs = FirstSettledFrame(screen, p.Pid(), start, place);
    if (!f.startMs) return f;
    screen.MoveTo(place.x + place.w + 20, place.y + place.h + 20);
    std::this_thread::sleep_for(1s);
    f.idleCpu = CpuShare(p.Pid(), 10s);
    // Its grid fills the lower right of the window, below and right of the clues.
    f.clickMs = ClickLatency(screen, place, place.w * 3 / 4, place.h * 3 / 4);
    f.leftClickMs = ClickLatency(screen, place, place.w * 3 / 4, place.h * 3 / 4, false);
    f.hwm = StatusField(p.Pid(), "VmHWM");
    f.threads = StatusField(p.Pid(), "Threads");
    fs::remove_all(folder);
    return f;
}

std::string Show(const std::optional<double>& v, const char* format) {
    if (!v) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *v);
    return text;
}

std::string Ratio(const std::optional<double>& ours, const std::optional<double>& peer) {
    if (!ours || !peer || *peer <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f x", *ours / *peer);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const bool resultsOnly = argc > 1 && std::string(argv[1]) == "--results";
    if (resultsOnly) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [--results] CEREBRIX [PEER]\n", argv[0]);
        return 2;
    }
    const std::string program = fs::absolute(argv[1]).string();
    const std::string peer = argc > 2 ? argv[2] : "/usr/games/sgt-pattern";
    const support::VirtualDisplay server("1280x1024x24", support::VirtualDisplay::Errors::Hidden);
    if (server.Name().empty()) {
        std::fprintf(stderr, "cerebrix-bench-window: Xvfb did not start\n");
        return 1;
    }
    Display* d = XOpenDisplay(server.Name().c_str());
    XSetErrorHandler(IgnoreXError);
    int event = 0, error = 0, major = 0, minor = 0;
    if (d == nullptr || !XTestQueryExtension(d, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "cerebrix-bench-window: no display with XTest\n");
        return 1;
    }
    const Figures ours = MeasureCerebrix(d, server.Name(), program, resultsOnly);
    const bool havePeer = !resultsOnly && access(peer.c_str(), X_OK) == 0;
    const Figures theirs = havePeer ? MeasurePeer(d, server.Name(), peer) : Figures{};
    XCloseDisplay(d);

    const std::string peerName = havePeer ? fs::path(peer).filename().string() : "(no peer)";
    std::printf("| figure | %s | Cerebrix | Cerebrix / peer |\n|---|---|---|---|\n",
                peerName.c_str());
    std::printf("| start until the first screen is in the window | %s | %s | %s |\n",
                Show(theirs.startMs, "%.0f ms").c_str(), Show(ours.startMs, "%.0f ms").c_str(),
                Ratio(ours.startMs, theirs.startMs).c_str());
    std::printf("| CPU on the first screen, idle, 10 s | %s | %s | %s |\n",
                Show(theirs.idleCpu, "%.2f %%").c_str(), Show(ours.idleCpu, "%.2f %%").c_str(),
                Ratio(ours.idleCpu, theirs.idleCpu).c_str());
    std::printf("| CPU on a game screen with every animation, 10 s | - | %s | - |\n",
                Show(ours.gameCpu, "%.2f %%").c_str());
    std::printf(
        "| CPU of a bare X11 client sending %d squares of %d x %d, %d times a second, "
        "10 s (the least those frames cost) | - | %s | - |\n",
        bench::kFloorSquares, bench::kFloorSquareSide, bench::kFloorSquareSide,
        bench::kFloorFramesPerSecond, Show(ours.floorCpu, "%.2f %%").c_str());
    auto mb = [](const std::string& kb) {
        return kb.empty() ? std::optional<double>{}
                          : std::optional<double>{std::atof(kb.c_str()) / 1024};
    };
    std::printf("| peak resident memory (VmHWM), threads | %s, %s | %s, %s | %s |\n",
                Show(mb(theirs.hwm), "%.1f MB").c_str(),
                theirs.threads.empty() ? "-" : theirs.threads.c_str(),
                Show(mb(ours.hwm), "%.1f MB").c_str(),
                ours.threads.empty() ? "-" : ours.threads.c_str(),
                Ratio(mb(ours.hwm), mb(theirs.hwm)).c_str());
    std::printf(
        "| left click on a cell of a game until its pixels change, median of 40 | %s | %s | %s |\n",
        Show(theirs.leftClickMs, "%.1f ms").c_str(), Show(ours.leftClickMs, "%.1f ms").c_str(),
        Ratio(ours.leftClickMs, theirs.leftClickMs).c_str());
    std::printf("| left and right in turn on a cell (the editor), median of 40 | %s | %s | %s |\n",
                Show(theirs.clickMs, "%.1f ms").c_str(), Show(ours.clickMs, "%.1f ms").c_str(),
                Ratio(ours.clickMs, theirs.clickMs).c_str());
    std::printf("| CPU on the results screen (fireworks), 10 s | - | %s | - |\n",
                Show(ours.resultsCpu, "%.2f %%").c_str());
    std::printf("| CPU on the results screen with slowProcessor, 10 s | - | %s | - |\n",
                Show(ours.slowResultsCpu, "%.2f %%").c_str());
    const struct {
        const char* what;
        const std::optional<double>& pace;
    } paces[] = {{"running pixel under Stop, steps a second", ours.stopDotPace},
                 {"running pixel beside the field, steps a second", ours.clueDotPace},
                 {"twinkling background, new stars a second in the top band", ours.starPace},
                 {"clock, changes of its face a second", ours.clockPace},
                 {"fireworks of the results screen, bursts a second", ours.burstPace},
                 {"fireworks with slowProcessor, bursts a second", ours.slowBurstPace}};
    for (const auto& row : paces)
        std::printf("| %s | - | %s | - |\n", row.what, Show(row.pace, "%.1f").c_str());
    if (resultsOnly) return ours.resultsCpu && ours.slowResultsCpu ? 0 : 1;
    return ours.startMs && ours.clickMs && ours.resultsCpu && ours.slowResultsCpu ? 0 : 1;
}
