// What the backends keep alike: latched buttons, the key buffer, the quit request, the clock.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/platform.h"

namespace platform {

// Mouse buttons as one poll after another sees them: a click shorter than one poll still
// shows as a press at one poll and a release at the next.
class ButtonLatch {
  public:
    void Press(int bit);
    void Release(int bit);
    // What this poll sees (bit 0 left, 1 right, 2 middle).
    int Poll();
    int Held() const { return buttons_; }

  private:
    int buttons_ = 0;
    int unseenPress_ = 0;     // went down since the last poll
    int pendingRelease_ = 0;  // went up before the press was seen
};

// The keyboard buffer: BIOS key codes in the order typed, the ones beyond kLimit dropped.
class KeyBuffer {
  public:
    static constexpr std::size_t kLimit = 64;
    void Push(uint16_t code);
    bool Empty() const { return keys_.empty(); }
    uint16_t Pop();  // 0 when empty

  private:
    std::deque<uint16_t> keys_;
};

// The handler runs the program's way out (it saves the game and is not expected to return);
// it may poll while it saves, and a second request meanwhile is left out.
class QuitRequest {
  public:
    void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    bool HasHandler() const { return static_cast<bool>(handler_); }
    bool Running() const { return running_; }
    // Runs the handler unless it is running already; false when there is none.
    bool Make();

  private:
    std::function<void()> handler_;
    bool running_ = false;
};

// The system's clock in its local time zone.
LocalTime SystemLocalTime();
// Seconds since 1970 counted in local time.
long SystemLocalSeconds();

}  // namespace platform
