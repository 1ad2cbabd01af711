// The window backend: an SDL2 window showing the indexed framebuffer at a 4:3 picture.
#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "platform/adapter.h"
#include "platform/cp866.h"
#include "platform/environment.h"
#include "platform/frame_convert.h"
#include "platform/key_names.h"
#include "platform/mouse_model.h"
#include "platform/palette.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_keys.h"

namespace platform {

namespace {

constexpr size_t kKeyBufferLimit = 64;
constexpr int kDefaultRefreshHz = 60;

struct Window {
    bool videoReady = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool fullScreen = false;

    bool open = false;
    int width = 0, height = 0, colors = 0;
    std::vector<uint8_t> frame;
    std::vector<uint8_t> shownFrame;
    ShownTable table{};
    bool needsPresent = true;
    Uint64 lastPresentMs = 0;
    int refreshMs = 1000 / kDefaultRefreshHz;

    // Input.
    int pointerX = 0, pointerY = 0;  // window coordinates of the system pointer
    int buttons = 0;
    int unseenPress = 0;     // went down since the last button poll
    int pendingRelease = 0;  // went up before the press was seen
    std::deque<uint16_t> keys;
    MouseModel model;
    std::function<void()> quitHandler;
    bool quitting = false;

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

// The 4:3 picture inside the window's drawable area.
SDL_Rect PictureRect(int outW, int outH) {
    SDL_Rect r{0, 0, outW, outH};
    if (outW * 3 >= outH * 4)
        r.w = outH * 4 / 3;
    else
        r.h = outW * 3 / 4;
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

// Closing the window sends a close event and then a quit event: the handler, which may still
// poll while it saves the game, must not be entered a second time.
void RequestQuit() {
    Window& w = W();
    if (w.quitting) return;
    if (!w.quitHandler) std::exit(0);
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{w.quitting};
    w.quitting = true;
    w.quitHandler();
}

void ToggleFullScreen() {
    Window& w = W();
    w.fullScreen = !w.fullScreen;
    SDL_SetWindowFullscreen(w.window, w.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    w.needsPresent = true;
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

void QueueKey(uint16_t code) {
    Window& w = W();
    if (w.keys.size() < kKeyBufferLimit) w.keys.push_back(code);
}

void PumpEvents() {
    Window& w = W();
    if (!w.videoReady) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                RequestQuit();
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The texture may have lost its pixels: send the whole frame again.
                w.shownFrame.clear();
                w.needsPresent = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                    RequestQuit();
                else
                    w.needsPresent = true;
                break;
            case SDL_MOUSEMOTION:
                w.pointerX = e.motion.x;
                w.pointerY = e.motion.y;
                break;
            case SDL_MOUSEBUTTONDOWN: {
                const int bit = ButtonBit(e.button.button);
                w.buttons |= bit;
                w.unseenPress |= bit;
                w.pendingRelease &= ~bit;
                w.pointerX = e.button.x;
                w.pointerY = e.button.y;
                break;
            }
            case SDL_MOUSEBUTTONUP: {
                // A click shorter than one poll still shows as a press, then a release.
                const int bit = ButtonBit(e.button.button);
                if (w.unseenPress & bit)
                    w.pendingRelease |= bit;
                else
                    w.buttons &= ~bit;
                break;
            }
            case SDL_KEYDOWN: {
                const SDL_Keycode key = e.key.keysym.sym;
                const Uint16 mod = e.key.keysym.mod;
                if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mod & KMOD_ALT)) {
                    if (!e.key.repeat) ToggleFullScreen();
                    break;
                }
                if (const uint16_t code = sdl::BiosCodeForKey(key, mod)) QueueKey(code);
                break;
            }
            case SDL_TEXTINPUT:
                for (char c : Utf8ToCp866(e.text.text)) {
                    QueueKey(KeyCodeForChar(static_cast<uint8_t>(c)));
                }
                break;
            default:
                break;
        }
    }
}

// The band of rows [first, last) in which the frame differs from the one the window shows;
// empty (first == last) when nothing changed.
void ChangedRows(int& first, int& last) {
    const Window& w = W();
    first = 0;
    last = w.height;
    if (w.shownFrame.size() != w.frame.size()) return;
    const size_t row = static_cast<size_t>(w.width);
    auto differs = [&](int y) {
        return std::memcmp(&w.frame[y * row], &w.shownFrame[y * row], row) != 0;
    };
    while (first < last && !differs(first)) ++first;
    while (last > first && !differs(last - 1)) --last;
}

// Only the changed rows are converted and sent; the renderer scales the mode-sized texture.
void Present() {
    Window& w = W();
    if (!w.open || w.renderer == nullptr) return;
    const Uint64 now = SDL_GetTicks64();
    if (now - w.lastPresentMs < static_cast<Uint64>(w.refreshMs)) return;  // at the next wait
    int first = 0, last = 0;
    ChangedRows(first, last);
    if (first == last && !w.needsPresent) return;
    if (first < last) {
        const SDL_Rect band{0, first, w.width, last - first};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(w.texture, &band, &pixels, &pitch) == 0) {
            const size_t offset = static_cast<size_t>(first) * w.width;
            ConvertFrame(w.frame.data() + offset, w.width, band.h, w.width, w.table,
                         static_cast<uint32_t*>(pixels), pitch / 4);
            SDL_UnlockTexture(w.texture);
            if (w.shownFrame.size() != w.frame.size()) w.shownFrame.resize(w.frame.size());
            std::memcpy(w.shownFrame.data() + offset, w.frame.data() + offset,
                        static_cast<size_t>(band.h) * w.width);
        }
    }
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
    const SDL_Rect dst = PictureRect(outW, outH);
    if (dst.w != outW || dst.h != outH) {
        SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
        SDL_RenderClear(w.renderer);
    }
    SDL_RenderCopy(w.renderer, w.texture, nullptr, &dst);
    SDL_RenderPresent(w.renderer);
    w.needsPresent = false;
    w.lastPresentMs = now;
}

// The system pointer as a pixel of the mode: the one the scaled picture shows under it. The
// renderer samples at pixel centres, so a stretched mode maps the centre, not the corner.
void PointerInPicture(int& x, int& y) {
    Window& w = W();
    int winW = 1, winH = 1, outW = 1, outH = 1;
    SDL_GetWindowSize(w.window, &winW, &winH);
    SDL_GetRendererOutputSize(w.renderer, &outW, &outH);
    const SDL_Rect r = PictureRect(outW, outH);
    const double px = (w.pointerX + 0.5) * outW / std::max(winW, 1);
    const double py = (w.pointerY + 0.5) * outH / std::max(winH, 1);
    x = static_cast<int>(std::floor((px - r.x) * w.width / std::max(r.w, 1)));
    y = static_cast<int>(std::floor((py - r.y) * w.height / std::max(r.h, 1)));
    x = std::clamp(x, 0, w.width - 1);
    y = std::clamp(y, 0, w.height - 1);
}

bool InitVideo() {
    Window& w = W();
    if (w.videoReady) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cerebrix: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    // Without a display SDL falls back to a window nobody sees; only an explicit choice counts.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !ProcessEnvironment().videoDriverChosen) {
        std::fprintf(stderr, "cerebrix: cannot open a window: no display\n");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    w.videoReady = true;
    return true;
}

void ApplyIcon() {
    Window& w = W();
    if (w.window == nullptr || w.iconSize == 0) return;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        w.iconRgba.data(), w.iconSize, w.iconSize, 32, w.iconSize * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(w.window, icon);
    SDL_FreeSurface(icon);
}

// Opens at the largest whole multiple of the mode's 4:3 picture that fits the desktop, so every
// pixel of the mode covers the same number of window pixels.
bool CreateWindow(int modeWidth) {
    Window& w = W();
    if (w.window != nullptr) return true;
    const int pictureW = modeWidth, pictureH = modeWidth * 3 / 4;
    SDL_Rect usable{0, 0, pictureW, pictureH};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int scale = std::max(1, std::min(usable.w / pictureW, usable.h / pictureH));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    w.window = SDL_CreateWindow("Cerebrix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                pictureW * scale, pictureH * scale,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w.window == nullptr) {
        std::fprintf(stderr, "cerebrix: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    w.renderer = SDL_CreateRenderer(w.window, -1, 0);
    if (w.renderer == nullptr) {
        std::fprintf(stderr, "cerebrix: cannot draw in the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(w.window);
        w.window = nullptr;
        return false;
    }
    SDL_DisplayMode display{};
    if (SDL_GetWindowDisplayMode(w.window, &display) == 0 && display.refresh_rate > 0) {
        w.refreshMs = 1000 / display.refresh_rate;
    }
    ApplyIcon();
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    return true;
}

void DestroyWindow() {
    Window& w = W();
    if (w.texture != nullptr) SDL_DestroyTexture(w.texture);
    if (w.renderer != nullptr) SDL_DestroyRenderer(w.renderer);
    if (w.window != nullptr) SDL_DestroyWindow(w.window);
    w.texture = nullptr;
    w.renderer = nullptr;
    w.window = nullptr;
}

}  // namespace

// ---- Display ----

Adapter DetectedAdapter() {
    return ProcessEnvironment().adapter.value_or(Adapter::Vesa);
}

bool OpenMode(int width, int height, int colors) {
    if (!AdapterShowsMode(DetectedAdapter(), width, height, colors)) return false;
    if (!InitVideo() || !CreateWindow(width)) return false;
    Window& w = W();
    if (w.texture == nullptr || w.width != width || w.height != height) {
        if (w.texture != nullptr) SDL_DestroyTexture(w.texture);
        w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height);
        if (w.texture == nullptr) {
            std::fprintf(stderr, "cerebrix: cannot draw in the window: %s\n", SDL_GetError());
            return false;
        }
    }
    w.open = true;
    w.width = width;
    w.height = height;
    w.colors = colors;
    w.table = BuildShownTable(colors);
    w.frame.assign(static_cast<size_t>(width) * height, 0);
    w.shownFrame.clear();
    w.needsPresent = true;
    return true;
}

void CloseMode() {
    Window& w = W();
    w.open = false;
    w.width = w.height = w.colors = 0;
    w.frame.clear();
    w.shownFrame.clear();
    DestroyWindow();
}

bool ModeOpen() {
    return W().open;
}
uint8_t* Framebuffer() {
    return W().open ? W().frame.data() : nullptr;
}
int Width() {
    return W().width;
}
int Height() {
    return W().height;
}
int Stride() {
    return W().width;
}
int Colors() {
    return W().colors;
}

Rgb ShownColor(uint8_t index) {
    return PaletteColor(W().open ? W().colors : 256, index);
}

void SetWindowIcon(const uint8_t* rgba, int size) {
    Window& w = W();
    if (rgba == nullptr || size < 1) return;
    w.iconRgba.assign(rgba, rgba + static_cast<size_t>(size) * size * 4);
    w.iconSize = size;
    ApplyIcon();
}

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

int MouseButtons() {
    PumpEvents();
    Window& w = W();
    const int state = w.buttons;
    w.buttons &= ~w.pendingRelease;
    w.pendingRelease = 0;
    w.unseenPress = 0;
    return MouseDisabled() ? 0 : state;
}

void MouseMotion(int& dx, int& dy) {
    PumpEvents();
    dx = dy = 0;
    Window& w = W();
    if (MouseDisabled() || !w.open || w.window == nullptr) return;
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
    return !W().keys.empty();
}

uint16_t ReadKey() {
    PumpEvents();
    while (W().keys.empty()) {
        Present();
        SDL_Delay(5);
        PumpEvents();
    }
    const uint16_t code = W().keys.front();
    W().keys.pop_front();
    return code;
}

bool AltHeld() {
    PumpEvents();
    return W().videoReady && (SDL_GetModState() & KMOD_ALT) != 0;
}

// ---- Clock ----

LocalTime Now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

long SecondsNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<long>(t + tm.tm_gmtoff);
}

void DelayMs(int ms) {
    PumpEvents();
    Present();
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

// ---- Operating system ----

OsVersion GetOsVersion() {
    utsname u{};
    OsVersion v;
    if (uname(&u) == 0) std::sscanf(u.release, "%d.%d", &v.major, &v.minor);
    return v;
}

void SetQuitHandler(std::function<void()> handler) {
    W().quitHandler = std::move(handler);
}

}  // namespace platform
