// The window's picture through MIT-SHM: puts that the server answers with an event, not a sync.
#include "platform/sdl/x11_shared_present.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/sdl/sdl_x11.h"

namespace platform::sdl {

namespace {

// A server that never says it has read a picture is waited for this long, then synced with.
constexpr int kReadTimeoutMs = 100;
// Pictures up to this size go in the request itself.
constexpr size_t kCopiedBytes = 128 * 1024;

struct Shared {
    Display* display = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;
    int completionType = -1;
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
    Uint32 format = 0;
    bool started = false;
    bool failed = false;    // the server refused a request of the extension
    bool inFlight = false;  // a picture sent that the server has not said it read
};

Shared& S() {
    static Shared s;
    return s;
}

void OnSharedMemoryError() {
    S().failed = true;
}

bool IsCompletion(const XEvent& event) {
    const Shared& s = S();
    return event.type == s.completionType &&
           reinterpret_cast<const XShmCompletionEvent&>(event).drawable == s.window;
}

// SDL reads the display's events in its pump; the one that says the picture was read is
// noted as SDL queues it.
int WatchForCompletion(void*, SDL_Event* event) {
    if (event->type == SDL_SYSWMEVENT && event->syswm.msg != nullptr &&
        event->syswm.msg->subsystem == SDL_SYSWM_X11 &&
        IsCompletion(event->syswm.msg->msg.x11.event))
        S().inFlight = false;
    return 1;
}

// Only a server on this machine sees the same shared memory.
bool LocalDisplay(Display* display) {
    const char* name = DisplayString(display);
    return name != nullptr &&
           (name[0] == ':' || std::strncmp(name, "unix:", 5) == 0 || name[0] == '/');
}

// Until the server has read the last picture sent; a sync ends a wait that lasts too long.
void AwaitRead() {
    Shared& s = S();
    const auto end = static_cast<int64_t>(SDL_GetTicks64()) + kReadTimeoutMs;
    while (s.inFlight && !s.failed && !DisplayLost()) {
        XEvent event;
        if (XCheckIfEvent(
                s.display, &event,
                [](Display*, XEvent* e, XPointer) -> Bool {
                    return IsCompletion(*e) ? True : False;
                },
                nullptr)) {
            s.inFlight = false;
            break;
        }
        const int64_t left = end - static_cast<int64_t>(SDL_GetTicks64());
        pollfd fd{ConnectionNumber(s.display), POLLIN, 0};
        if (left <= 0 || poll(&fd, 1, static_cast<int>(left)) == 0) {
            XSync(s.display, False);
            s.inFlight = false;
            break;
        }
        XEventsQueued(s.display, QueuedAfterReading);
    }
}

void FreeImage() {
    Shared& s = S();
    if (s.image == nullptr) return;
    AwaitRead();
    if (!DisplayLost()) {
        XShmDetach(s.display, &s.segment);
        XSync(s.display, False);
    }
    shmdt(s.segment.shmaddr);
    s.image->data = nullptr;
    XDestroyImage(s.image);
    s.image = nullptr;
    s.segment = {};
}

// The server reads the segment with the program's own rights: nobody else may.
bool MakeImage(int width, int height) {
    Shared& s = S();
    XImage* image =
        XShmCreateImage(s.display, s.visual, static_cast<unsigned>(s.depth), ZPixmap, nullptr,
                        &s.segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (image == nullptr) return false;
    const int nativeOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    const Uint32 format = SDL_MasksToPixelFormatEnum(32, static_cast<Uint32>(image->red_mask),
                                                     static_cast<Uint32>(image->green_mask),
                                                     static_cast<Uint32>(image->blue_mask), 0);
    if (image->bits_per_pixel != 32 || image->byte_order != nativeOrder ||
        image->bytes_per_line % 4 != 0 || format == SDL_PIXELFORMAT_UNKNOWN) {
        XDestroyImage(image);
        return false;
    }
    const size_t bytes = static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(height);
    s.segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (s.segment.shmid < 0) {
        XDestroyImage(image);
        return false;
    }
    void* memory = shmat(s.segment.shmid, nullptr, 0);
    // shmat's failure is the address -1.
    if (reinterpret_cast<intptr_t>(memory) == -1) {
        shmctl(s.segment.shmid, IPC_RMID, nullptr);
        XDestroyImage(image);
        return false;
    }
    s.segment.shmaddr = image->data = static_cast<char*>(memory);
    s.segment.readOnly = False;
    const bool attached = XShmAttach(s.display, &s.segment) != 0;
    XSync(s.display, False);                     // a refusal comes back as an error by now
    shmctl(s.segment.shmid, IPC_RMID, nullptr);  // gone once both sides let go
    if (!attached || s.failed || DisplayLost()) {
        shmdt(memory);
        image->data = nullptr;
        XDestroyImage(image);
        s.segment = {};
        s.failed = true;
        return false;
    }
    s.image = image;
    s.format = format;
    return true;
}

}  // namespace

bool StartSharedPresent(SDL_Window* window) {
    Shared& s = S();
    if (s.started) StopSharedPresent();
    s = Shared{};
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11 || DisplayLost())
        return false;
    Display* display = info.info.x11.display;
    int major = 0, firstEvent = 0, firstError = 0;
    if (!LocalDisplay(display) || !XShmQueryExtension(display) ||
        !XQueryExtension(display, "MIT-SHM", &major, &firstEvent, &firstError))
        return false;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, info.info.x11.window, &attributes) == 0) return false;
    s.display = display;
    s.window = info.info.x11.window;
    s.visual = attributes.visual;
    s.depth = attributes.depth;
    s.completionType = XShmGetEventBase(display) + ShmCompletion;
    ExcuseRequests(major, OnSharedMemoryError);
    // A 1 x 1 image tries the visual and the attach before the first picture is drawn for it.
    if (!MakeImage(1, 1)) {
        ExcuseRequests(-1, nullptr);
        s = Shared{};
        return false;
    }
    XGCValues values{};
    values.graphics_exposures = False;
    s.gc = XCreateGC(display, s.window, GCGraphicsExposures, &values);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(WatchForCompletion, nullptr);
    s.started = true;
    return true;
}

bool SharedPresentWorks() {
    const Shared& s = S();
    return s.started && !s.failed && !DisplayLost();
}

Uint32 SharedPresentFormat() {
    return S().format;
}

bool SharedFrameFor(int width, int height, SharedFrame& frame, bool& fresh) {
    Shared& s = S();
    fresh = false;
    if (!SharedPresentWorks() || width < 1 || height < 1) return false;
    if (s.image == nullptr || s.image->width != width || s.image->height != height) {
        FreeImage();
        if (!MakeImage(width, height)) return false;
        fresh = true;
    } else {
        AwaitRead();
        if (!SharedPresentWorks()) return false;
    }
    frame.pixels = reinterpret_cast<uint32_t*>(s.image->data);
    frame.pitch = s.image->bytes_per_line / 4;
    frame.width = width;
    frame.height = height;
    frame.format = s.format;
    return true;
}

bool SendSharedFrame(const SDL_Rect* rects, int count) {
    Shared& s = S();
    if (!SharedPresentWorks() || s.image == nullptr) return false;
    size_t bytes = 0;
    for (int i = 0; i < count; ++i) bytes += static_cast<size_t>(rects[i].w) * rects[i].h * 4;
    // A small picture is copied into the request: nothing to wait for, and no answer that
    // would wake the program. A large one is read by the server from the shared memory.
    const bool copied = bytes <= kCopiedBytes;
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        const auto w = static_cast<unsigned>(r.w), h = static_cast<unsigned>(r.h);
        if (copied)
            XPutImage(s.display, s.window, s.gc, s.image, r.x, r.y, r.x, r.y, w, h);
        else
            XShmPutImage(s.display, s.window, s.gc, s.image, r.x, r.y, r.x, r.y, w, h,
                         i + 1 == count ? True : False);
    }
    if (count > 0 && !copied) s.inFlight = true;
    FlushDisplay();
    return SharedPresentWorks();
}

void StopSharedPresent() {
    Shared& s = S();
    if (!s.started) return;
    SDL_DelEventWatch(WatchForCompletion, nullptr);
    if (DisplayLost()) {
        // The server is gone, and its resources with it; only this side's memory is left.
        if (s.image != nullptr) {
            shmdt(s.segment.shmaddr);
            s.image->data = nullptr;
            XDestroyImage(s.image);
        }
    } else {
        FreeImage();
        if (s.gc != nullptr) XFreeGC(s.display, s.gc);
    }
    ExcuseRequests(-1, nullptr);
    s = Shared{};
}

}  // namespace platform::sdl
