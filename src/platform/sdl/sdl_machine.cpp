// The window backend: an SDL2 window showing the indexed framebuffer at a 4:3 picture.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "build_settings.h"
#include "platform/adapter.h"
#include "platform/changed_rects.h"
#include "platform/cp866.h"
#include "platform/environment.h"
#include "platform/frame_convert.h"
#include "platform/key_names.h"
#include "platform/machine_parts.h"
#include "platform/mode_memory.h"
#include "platform/mouse_model.h"
#include "platform/palette.h"
#include "platform/picture_scaler.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_quit_signals.h"
#include "platform/sdl/sdl_x11.h"
#include "platform/sdl/x11_shared_present.h"

namespace platform {

namespace {

// Waits on events wake at least this often to see a quit signal.
constexpr int kSignalCheckMs = 100;
constexpr uint16_t kEscapeKey = 0x011B;
constexpr int kFallbackRefreshHz = 60;
// Back-to-back passes: at most this many a millisecond, so such a loop takes a small part of a
// core however fast the machine is.
constexpr int kBackToBackPerMs = 20;

struct Window {
    bool videoReady = false;
    SDL_Window* window = nullptr;
    bool fullScreen = false;
    bool coversItself = false;  // full screen made by the window, with no window manager
    SDL_Rect windowed{};        // where the window was before it covered the display itself
    bool lost = false;          // the display is gone: no more SDL display calls
    // The window's minimum size: the mode's picture at 1x, or the desktop when smaller.
    int minimumW = 0, minimumH = 0;

    ChangedRects changes;

    // Pictures go to the X server from shared memory of the program's own, else through the
    // window's own surface.
    bool shared = false;
    // The window's own surface as last drawn into; another one means SDL made it anew.
    SDL_Surface* surface = nullptr;
    int surfaceW = 0, surfaceH = 0;
    Uint32 surfaceFormat = 0;
    bool surfaceStale = true;       // the colour table and the scaler are to be made again
    SDL_Surface* shadow = nullptr;  // 32-bit pixels for a surface of another depth
    PictureScaler scaler;
    ShownTable table{};  // index -> pixel in the surface's format
    uint32_t black = 0;
    bool wholeWindow = true;  // bars and picture both to be sent
    std::vector<SDL_Rect> sent;
    Uint64 lastPumpMs = 0;

    // Pacing: what the program has not polled yet, and when a frame may go next.
    bool buttonNews = false, motionNews = false, keyNews = false;
    bool edgePolled = false;    // the last button poll saw a change
    bool answersInput = false;  // the frame drawn since the last present answers input
    int lastButtons = 0;
    int64_t refreshUs = 1000000 / kFallbackRefreshHz;
    int64_t lastPresentUs = -1000000;

    // Input.
    int pointerX = 0, pointerY = 0;  // window coordinates of the system pointer
    ButtonLatch buttons;
    KeyBuffer keys;
    MouseModel model;
    QuitRequest quit;

    std::vector<uint8_t> iconRgba;
    int iconSize = 0;
};

Window& W() {
    static Window w;
    return w;
}

bool MouseDisabled() {
    return ProcessEnvironment().noMouse;
}

// Closing the window sends a close event and then a quit event: the handler, which may still
// poll while it saves the game, must not be entered a second time.
void RequestQuit() {
    if (!W().quit.Make()) std::exit(0);
}

// The display is gone: what is unfinished is saved by the quit request, with every display
// call from now on left out.
void LeaveLostDisplay() {
    Window& w = W();
    if (w.lost) return;
    w.lost = true;
    w.surface = nullptr;
    RequestQuit();
}

// A window manager keeps the window at its minimum size; with none, a window made smaller by
// another program is put back to it, so the picture is never shown below 1x.
void KeepMinimumSize(int width, int height) {
    Window& w = W();
    if (w.fullScreen || (width >= w.minimumW && height >= w.minimumH)) return;
    if (sdl::WindowManagerRunning()) return;
    SDL_SetWindowSize(w.window, std::max(width, w.minimumW), std::max(height, w.minimumH));
}

// Without a window manager the window itself covers the display and comes back.
void ToggleFullScreen() {
    Window& w = W();
    w.fullScreen = !w.fullScreen;
    w.wholeWindow = true;
    // Back the way it went, whoever runs the display now.
    const bool itself = w.fullScreen ? !sdl::WindowManagerRunning() : w.coversItself;
    if (!itself) {
        SDL_SetWindowFullscreen(w.window, w.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    w.coversItself = w.fullScreen;
    if (w.fullScreen) {
        SDL_GetWindowPosition(w.window, &w.windowed.x, &w.windowed.y);
        SDL_GetWindowSize(w.window, &w.windowed.w, &w.windowed.h);
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(w.window), 0), &display) != 0)
            return;
        SDL_SetWindowBordered(w.window, SDL_FALSE);
        SDL_SetWindowPosition(w.window, display.x, display.y);
        SDL_SetWindowSize(w.window, display.w, display.h);
    } else {
        SDL_SetWindowBordered(w.window, SDL_TRUE);
        SDL_SetWindowSize(w.window, w.windowed.w, w.windowed.h);
        SDL_SetWindowPosition(w.window, w.windowed.x, w.windowed.y);
    }
}

int ButtonBit(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 4;
        default:
            return 0;
    }
}

// Screens poll the mouse and keys several times a pass: asking the display for news costs
// system calls, so it is asked at most once a millisecond (a wait counts as asking), and SDL
// reads it only when its socket holds something.
void PumpEvents() {
    Window& w = W();
    if (sdl::QuitSignalled()) RequestQuit();
    if (!w.videoReady || w.lost) return;
    if (sdl::DisplayLost()) {
        LeaveLostDisplay();
        return;
    }
    const Uint64 now = SDL_GetTicks64();
    if (now != w.lastPumpMs) {
        w.lastPumpMs = now;
        bool waited = false;
        if (sdl::WaitForDisplay(0, waited) || !waited) SDL_PumpEvents();
    }
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        switch (e.type) {
            case SDL_QUIT:
                RequestQuit();
                break;
            case SDL_SYSWMEVENT:
                sdl::IsWindowDestroyed(e);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    RequestQuit();
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                           e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                           e.window.event == SDL_WINDOWEVENT_RESIZED ||
                           e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    w.wholeWindow = true;
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        KeepMinimumSize(e.window.data1, e.window.data2);
                }
                break;
            case SDL_MOUSEMOTION:
                w.pointerX = e.motion.x;
                w.pointerY = e.motion.y;
                w.motionNews = true;
                break;
            case SDL_MOUSEBUTTONDOWN: {
                const int bit = ButtonBit(e.button.button);
                w.buttons.Press(bit);
                w.pointerX = e.button.x;
                w.pointerY = e.button.y;
                w.buttonNews = true;
                break;
            }
            case SDL_MOUSEBUTTONUP: {
                w.buttons.Release(ButtonBit(e.button.button));
                w.buttonNews = true;
                break;
            }
            case SDL_KEYDOWN: {
                const SDL_Keycode key = e.key.keysym.sym;
                const Uint16 mod = e.key.keysym.mod;
                if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mod & KMOD_ALT)) {
                    if (!e.key.repeat) ToggleFullScreen();
                    break;
                }
                if (const uint16_t code = sdl::BiosCodeForKey(key, mod)) {
                    w.keys.Push(code);
                    w.keyNews = true;
                }
                break;
            }
            case SDL_TEXTINPUT:
                for (char c : Utf8ToCp866(e.text.text)) {
                    w.keys.Push(KeyCodeForChar(static_cast<uint8_t>(c)));
                    w.keyNews = true;
                }
                break;
            default:
                break;
        }
        if (sdl::DisplayLost()) break;
    }
    if (sdl::DisplayLost()) LeaveLostDisplay();
}

// SDL's window surface from now on (the server refused the shared memory, or it failed).
void LeaveSharedPresent() {
    Window& w = W();
    sdl::StopSharedPresent();
    w.shared = false;
    w.surfaceStale = true;
    w.wholeWindow = true;
    w.changes.ShowAll();
}

void MakeColourTable(const SDL_PixelFormat* format) {
    Window& w = W();
    for (int i = 0; i < 256; ++i) {
        const Rgb c = PaletteColor(CurrentMode().Colors(), static_cast<uint8_t>(i));
        w.table[i] = SDL_MapRGB(format, c.r, c.g, c.b);
    }
    w.black = SDL_MapRGB(format, 0, 0, 0);
}

// A surface SDL made anew (opening, a resize, full screen) is set up and drawn whole; the
// shared frame likewise at a new window size.
bool ReadySurface() {
    Window& w = W();
    if (w.shared && !sdl::SharedPresentWorks()) LeaveSharedPresent();
    SDL_Surface* s = nullptr;
    int width = 0, height = 0;
    Uint32 pixelFormat = 0;
    if (w.shared) {
        SDL_GetWindowSizeInPixels(w.window, &width, &height);
        pixelFormat = sdl::SharedPresentFormat();
        if (width < 1 || height < 1) return false;
    } else {
        s = SDL_GetWindowSurface(w.window);
        if (sdl::DisplayLost() || s == nullptr || s->format == nullptr) return false;
        width = s->w;
        height = s->h;
        pixelFormat = s->format->format;
    }
    if (w.surfaceStale || s != w.surface || width != w.surfaceW || height != w.surfaceH ||
        pixelFormat != w.surfaceFormat) {
        w.surfaceStale = false;
        w.surface = s;
        w.surfaceW = width;
        w.surfaceH = height;
        w.surfaceFormat = pixelFormat;
        if (w.shadow != nullptr) SDL_FreeSurface(w.shadow);
        w.shadow = nullptr;
        if (s == nullptr) {
            SDL_PixelFormat* format = SDL_AllocFormat(pixelFormat);
            if (format == nullptr) return false;
            MakeColourTable(format);
            SDL_FreeFormat(format);
        } else {
            if (s->format->BytesPerPixel != 4) {
                w.shadow =
                    SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
                if (w.shadow == nullptr) return false;
            }
            MakeColourTable(w.shadow != nullptr ? w.shadow->format : s->format);
        }
        w.wholeWindow = true;
    }
    if (w.wholeWindow) {
        w.scaler.Configure(CurrentMode().Width(), CurrentMode().Height(), w.surfaceW, w.surfaceH);
        w.changes.ShowAll();
    }
    return true;
}

int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// What changed since the last present is converted, scaled into the window's surface and
// sent, those rectangles alone; nothing is done when nothing changed. True when it sent.
bool Present() {
    Window& w = W();
    ModeMemory& mode = CurrentMode();
    if (!mode.IsOpen() || w.window == nullptr || w.lost) return false;
    if (!ReadySurface()) {
        if (sdl::DisplayLost()) LeaveLostDisplay();
        return false;
    }
    const std::vector<ChangedRect>* rects =
        &w.changes.Take(mode.Pixels(), mode.Width(), mode.RowsWritten());
    if (rects->empty() && !w.wholeWindow) return false;
    uint32_t* pixels = nullptr;
    int pitch = 0;
    SDL_Surface* target = nullptr;
    const std::vector<ChangedRect> wholeMode{{0, 0, mode.Width(), mode.Height()}};
    if (w.shared) {
        sdl::SharedFrame frame;
        bool fresh = false;
        if (!sdl::SharedFrameFor(w.surfaceW, w.surfaceH, frame, fresh)) {
            LeaveSharedPresent();
            return Present();
        }
        if (fresh && !w.wholeWindow) {
            w.wholeWindow = true;
            rects = &wholeMode;
        }
        pixels = frame.pixels;
        pitch = frame.pitch;
    } else {
        target = w.shadow != nullptr ? w.shadow : w.surface;
        if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
        pixels = static_cast<uint32_t*>(target->pixels);
        pitch = target->pitch / 4;
    }
    if (w.wholeWindow) w.scaler.FillBars(pixels, pitch, w.black);
    w.sent.clear();
    for (const ChangedRect& r : *rects) {
        w.scaler.Convert(mode.Pixels(), mode.Width(), r, w.table, pixels, pitch);
        const ChangedRect o = w.scaler.OutputOf(r);
        if (o.w > 0 && o.h > 0) w.sent.push_back({o.x, o.y, o.w, o.h});
    }
    if (target != nullptr && SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (w.wholeWindow) {
        w.sent.assign(1, SDL_Rect{0, 0, w.surfaceW, w.surfaceH});
        w.wholeWindow = false;
    }
    if (w.shadow != nullptr) {
        for (SDL_Rect r : w.sent) SDL_BlitSurface(w.shadow, &r, w.surface, &r);
    }
    if (!w.sent.empty()) {
        const int count = static_cast<int>(w.sent.size());
        if (!w.shared) {
            SDL_UpdateWindowSurfaceRects(w.window, w.sent.data(), count);
        } else if (!sdl::SendSharedFrame(w.sent.data(), count)) {
            LeaveSharedPresent();  // what was sent may not have arrived: all of it again
        }
    }
    if (sdl::DisplayLost()) LeaveLostDisplay();
    return !w.sent.empty();
}

// Rows drawn into since the last present: a frame may be waiting to go.
bool FrameWaiting() {
    ModeMemory& mode = CurrentMode();
    if (!mode.IsOpen() || W().window == nullptr || W().lost) return false;
    if (W().wholeWindow) return true;
    const uint8_t* rows = mode.RowsWritten();
    return std::any_of(rows, rows + mode.Height(), [](uint8_t r) { return r != 0; });
}

// A frame that answers input goes at once; others at most once a display refresh.
void PresentPaced() {
    Window& w = W();
    const int64_t now = NowUs();
    if (!w.answersInput && !w.wholeWindow && now - w.lastPresentUs < w.refreshUs) return;
    w.answersInput = false;
    Present();
    w.lastPresentUs = now;
}

// When the waiting frame may go, or -1 when none waits.
int64_t NextPresentUs() {
    return FrameWaiting() ? W().lastPresentUs + W().refreshUs : -1;
}

// The display's refresh as SDL reports it, else 60 a second.
void ReadRefreshRate() {
    Window& w = W();
    SDL_DisplayMode shown{};
    const int display = std::max(SDL_GetWindowDisplayIndex(w.window), 0);
    const int hz = SDL_GetCurrentDisplayMode(display, &shown) == 0 && shown.refresh_rate > 0
                       ? shown.refresh_rate
                       : kFallbackRefreshHz;
    w.refreshUs = 1000000 / hz;
}

// Sleeps until an event comes or `ms` pass (at most kSignalCheckMs), then takes the events.
// The display is asked for news only when its socket says it has some.
void WaitForEvents(int ms) {
    Window& w = W();
    ms = std::clamp(ms, 0, kSignalCheckMs);
    if (!w.videoReady || w.lost) {
        SDL_Delay(static_cast<Uint32>(ms));
    } else {
        bool waited = false;
        const bool news = sdl::WaitForDisplay(ms, waited);
        if (!waited) {
            SDL_WaitEventTimeout(nullptr, ms);
        } else if (news) {
            SDL_PumpEvents();
        }
        w.lastPumpMs = SDL_GetTicks64();
    }
    PumpEvents();
}

// The system pointer as a pixel of the mode: the one the scaled picture shows under it.
void PointerInPicture(int& x, int& y) {
    Window& w = W();
    if (!ReadySurface()) {
        x = y = 0;
        return;
    }
    int winW = 1, winH = 1;
    SDL_GetWindowSize(w.window, &winW, &winH);
    const int px =
        static_cast<int>(std::floor((w.pointerX + 0.5) * w.surfaceW / std::max(winW, 1)));
    const int py =
        static_cast<int>(std::floor((w.pointerY + 0.5) * w.surfaceH / std::max(winH, 1)));
    w.scaler.ModePixelAt(px, py, x, y);
}

// SDL's Wayland probe prints a line of its own when no compositor can be reached; where none
// can, the drivers that can show a picture are tried one by one without it.
bool InitVideoWithoutWayland() {
    for (const char* driver : sdl::DriversWithoutWayland()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    return false;
}

bool InitVideo() {
    Window& w = W();
    if (w.videoReady) return true;
    // The picture goes straight to the window's own surface: on X11 that is shared memory the
    // server reads, with no GPU context and no renderer. The quit signals are caught here, as
    // the window's close box is.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl::NameWindowClass(appId);
    const Environment& environment = ProcessEnvironment();
    if (!environment.videoDriverChosen && !environment.waylandReachable) {
        if (!InitVideoWithoutWayland()) {
            std::fprintf(stderr, "cerebrix: cannot open a window: no display\n");
            return false;
        }
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cerebrix: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to a window nobody sees; only an explicit choice counts.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !environment.videoDriverChosen) {
        std::fprintf(stderr, "cerebrix: cannot open a window: no display\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Displays with no surface of their own show one SDL makes from a texture.
    if (driver == "wayland" || driver == "kmsdrm")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    w.videoReady = true;
    sdl::CatchQuitSignals();
    return true;
}

void ApplyIcon() {
    Window& w = W();
    if (w.window == nullptr || w.iconSize == 0 || w.lost) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        w.iconRgba.data(), w.iconSize, w.iconSize, 32, w.iconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(w.window, icon);
    SDL_FreeSurface(icon);
}

// Opens at the largest whole multiple of the mode's 4:3 picture that fits the desktop, so every
// pixel of the mode covers the same number of window pixels, and never goes below 1x: smaller,
// the scaled digits lose rows (a 5 reads as 6). A desktop too small for 1x still gets a window
// that fits it.
bool CreateWindow(int modeWidth) {
    Window& w = W();
    if (w.window != nullptr) return true;
    const int pictureW = modeWidth, pictureH = modeWidth * 3 / 4;
    SDL_Rect usable{0, 0, pictureW, pictureH};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int scale = std::max(1, std::min(usable.w / pictureW, usable.h / pictureH));
    w.window = SDL_CreateWindow("Cerebrix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                pictureW * scale, pictureH * scale,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w.window == nullptr) {
        std::fprintf(stderr, "cerebrix: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    w.minimumW = std::min(pictureW, usable.w);
    w.minimumH = std::min(pictureH, usable.h);
    SDL_SetWindowMinimumSize(w.window, w.minimumW, w.minimumH);
    sdl::WatchDisplay(w.window);
    w.shared = sdl::StartSharedPresent(w.window);
    w.surface = nullptr;
    w.surfaceStale = true;
    w.wholeWindow = true;
    ReadRefreshRate();
    ApplyIcon();
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    return true;
}

void DestroyWindow() {
    Window& w = W();
    if (w.shadow != nullptr) SDL_FreeSurface(w.shadow);
    sdl::StopSharedPresent();
    w.shared = false;
    sdl::UnwatchWindow();
    if (w.window != nullptr && !w.lost) SDL_DestroyWindow(w.window);
    w.shadow = nullptr;
    w.surface = nullptr;
    w.window = nullptr;
}

}  // namespace

// ---- Display ----

Adapter DetectedAdapter() {
    return ProcessEnvironment().adapter.value_or(Adapter::Vesa);
}

bool OpenMode(int width, int height, int colors) {
    if (!AdapterShowsMode(DetectedAdapter(), width, height, colors)) return false;
    if (W().lost || !InitVideo() || !CreateWindow(width)) return false;
    Window& w = W();
    CurrentMode().Open(width, height, colors);
    w.changes.Reset(width, height);
    w.surfaceStale = true;  // the colour table follows the mode's colours
    w.wholeWindow = true;
    return true;
}

void CloseMode() {
    CurrentMode().Close();
    W().changes.Reset(0, 0);
    DestroyWindow();
}

void SetWindowIcon(const uint8_t* rgba, int size) {
    Window& w = W();
    if (rgba == nullptr || size < 1) return;
    w.iconRgba.assign(rgba, rgba + static_cast<size_t>(size) * size * 4);
    w.iconSize = size;
    ApplyIcon();
}

// The window has no words of its own: the picture speaks for it.
void SetInterfaceLanguage(bool) {}

// ---- Mouse ----

bool MousePresent() {
    return !MouseDisabled();
}
bool MouseReset() {
    return !MouseDisabled();
}

void MouseSetLimits(int minX, int maxX, int minY, int maxY) {
    W().model.SetLimits(minX, maxX, minY, maxY);
}

// A poll that sees a button change makes the frame drawn after it an answer to input; a
// release that came with its press is still to be seen at the next poll.
int MouseButtons() {
    PumpEvents();
    Window& w = W();
    const int state = w.buttons.Poll();
    w.buttonNews = w.buttons.Held() != state;
    w.edgePolled = state != w.lastButtons;
    if (w.edgePolled) w.answersInput = true;
    w.lastButtons = state;
    return MouseDisabled() ? 0 : state;
}

void MouseMotion(int& dx, int& dy) {
    PumpEvents();
    dx = dy = 0;
    Window& w = W();
    w.motionNews = false;
    if (MouseDisabled() || !CurrentMode().IsOpen() || w.window == nullptr || w.lost) return;
    int x = 0, y = 0;
    PointerInPicture(x, y);
    w.model.MotionTo(x, y, dx, dy);
}

MouseInfo MouseVersionInfo() {
    if (MouseDisabled()) return {};
    // The "driver" is SDL: its version stands in for the driver's; a PS/2 mouse on line 12.
    SDL_version v{};
    SDL_GetVersion(&v);
    return {v.major, v.minor, 4, 12};
}

// ---- Keyboard ----

// Not a wait: screens poll the keys with the cursor hidden, and that frame is not for showing.
bool KeyWaiting() {
    PumpEvents();
    W().keyNews = false;
    return !W().keys.Empty();
}

uint16_t ReadKey() {
    PumpEvents();
    while (W().keys.Empty()) {
        // Nobody can press a key on a display that is gone (the quit request is leaving).
        if (W().lost) return kEscapeKey;
        Present();
        WaitForEvents(kSignalCheckMs);
    }
    W().keyNews = false;
    W().answersInput = true;
    return W().keys.Pop();
}

bool AltHeld() {
    PumpEvents();
    return W().videoReady && !W().lost && (SDL_GetModState() & KMOD_ALT) != 0;
}

// ---- Clock ----

LocalTime Now() {
    return SystemLocalTime();
}

long SecondsNow() {
    return SystemLocalSeconds();
}

// The wait sleeps on events, so an expose or a resize during a long wait is drawn again
// straight away, and a frame kept back by the refresh goes when its time comes.
void DelayMs(int ms) {
    PumpEvents();
    PresentPaced();
    if (ms <= 0) return;
    const int64_t end = NowUs() + int64_t{ms} * 1000;
    for (int64_t now = NowUs(); now < end; now = NowUs()) {
        const int64_t frame = NextPresentUs();
        const int64_t until = frame >= 0 ? std::min(end, frame) : end;
        WaitForEvents(static_cast<int>((std::max<int64_t>(until - now, 0) + 999) / 1000));
        PresentPaced();
    }
}

namespace {

int WaitMsUntil(int64_t until, int64_t now) {
    return static_cast<int>((std::max<int64_t>(until - now, 0) + 999) / 1000);
}

// Input the program has not acted on: events it has not polled, or, for a loop that reads the
// mouse before its wait and acts after it, a button change its last poll saw.
bool InputWaiting(const PassClock& clock) {
    Window& w = W();
    return w.buttonNews || w.motionNews || w.keyNews || (clock.readsFirst && w.edgePolled) ||
           w.lost;
}

void TakeInput() {
    Window& w = W();
    w.buttonNews = w.motionNews = w.keyNews = w.edgePolled = false;
}

// A slice of a millisecond holds so many passes, then the next slice waits for its time.
PassStart BackToBack(PassClock& clock) {
    int64_t now = NowUs();
    if (clock.dueUs < 0 || now >= clock.dueUs) {
        clock.dueUs = now + 1000;
        clock.inSlice = 0;
    }
    PresentPaced();
    if (++clock.inSlice <= kBackToBackPerMs) return PassStart::Due;
    while ((now = NowUs()) < clock.dueUs) {
        WaitForEvents(WaitMsUntil(clock.dueUs, now));
        if (InputWaiting(clock)) break;
    }
    TakeInput();
    clock.dueUs = NowUs() + 1000;
    clock.inSlice = 1;
    return PassStart::Due;
}

}  // namespace

// A loop with steps of its own has a pass due every wait, kept to those times on average: a pass
// due before the next frame may go waits for it, and the passes due by then run together, so
// the program wakes once a frame. One without steps has a pass only after input, and one more
// a wait later (its cursor is drawn where the pass before found the pointer, as it always was).
PassStart WaitForPass(PassClock& clock) {
    PumpEvents();
    if (clock.waitMs <= 0) return BackToBack(clock);
    const int64_t wait = int64_t{clock.waitMs} * 1000;
    const int64_t now = NowUs();
    if (clock.ownSteps && !clock.cutShort) {
        // Due a wait after the last due pass; one that came later than a frame or two (a
        // dialog in between) starts anew.
        const int64_t next = clock.dueUs + wait;
        clock.dueUs = clock.dueUs >= 0 && next > now - 2 * W().refreshUs - wait ? next : now + wait;
    } else if (!clock.ownSteps && clock.dueUs == -1) {
        clock.dueUs = now + wait;  // the first pass
    }
    clock.cutShort = false;
    PresentPaced();
    for (;;) {
        const int64_t t = NowUs();
        if (InputWaiting(clock)) {
            TakeInput();
            if (clock.ownSteps)
                clock.cutShort = true;
            else
                clock.dueUs = t + wait;
            return PassStart::Input;
        }
        if (clock.dueUs >= 0 && t >= clock.dueUs) {
            if (!clock.ownSteps) clock.dueUs = -2;  // nothing more until input
            return PassStart::Due;
        }
        int64_t until = clock.dueUs >= 0 ? clock.dueUs : t + int64_t{kSignalCheckMs} * 1000;
        const int64_t frame = NextPresentUs();
        // Passes faster than the display run in twos at its refresh: one wake, one frame.
        if (frame >= 0) until = clock.ownSteps ? std::max(until, frame) : std::min(until, frame);
        WaitForEvents(WaitMsUntil(until, t));
        PresentPaced();
    }
}

void SetQuitHandler(std::function<void()> handler) {
    W().quit.SetHandler(std::move(handler));
}

}  // namespace platform
