// Latched buttons, the key buffer and the quit request.
#include "platform/machine_parts.h"

namespace platform {

// Keeps input and quit state between polls. Release holds back a release whose press is still
// unseen, and Poll applies it after taking its answer. KeyBuffer is a bounded queue, and
// QuitRequest refuses to nest its handler.
void ButtonLatch::Press(int bit) {
    buttons_ |= bit;
    unseenPress_ |= bit;
    pendingRelease_ &= ~bit;
}

void ButtonLatch::Release(int bit) {
    if (unseenPress_ & bit)
        pendingRelease_ |= bit;
    else
        buttons_ &= ~bit;
}

int ButtonLatch::Poll() {
    const int state = buttons_;
    buttons_ &= ~pendingRelease_;
    pendingRelease_ = 0;
    unseenPress_ = 0;
    return state;
}

void KeyBuffer::Push(uint16_t code) {
    if (keys_.size() < kLimit) keys_.push_back(code);
}

uint16_t KeyBuffer::Pop() {
    if (keys_.empty()) return 0;
    const uint16_t code = keys_.front();
    keys_.pop_front();
    return code;
}

bool QuitRequest::Make() {
    if (running_) return true;
    if (!handler_) return false;
    // Clears running_ even when the handler throws, so a later request can run.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{running_};
    running_ = true;
    handler_();
    return true;
}

}  // namespace platform
