// PassLoop: the steps of one pass in each order, on the machine's pass clock.
#include "ui/pass_loop.h"

#include "input/mouse.h"

namespace {

bool SawButtonChange() {
    return mouse.LeftPressed() || mouse.LeftReleased() || mouse.RightPressed() ||
           mouse.RightReleased() || mouse.MiddlePressed() || mouse.MiddleReleased();
}

}  // namespace

PassLoop::PassLoop(PassOrder order, int waitMs, PassSteps steps) : order_(order) {
    clock_.waitMs = waitMs;
    clock_.ownSteps = steps == PassSteps::OwnSteps;
    clock_.readsFirst = order == PassOrder::UpdateThenWait;
}

void PassLoop::Hold(int ms) {
    platform::DelayMs(ms);
}

bool PassLoop::Wait() {
    lastDue_ = platform::WaitForPass(clock_) == platform::PassStart::Due;
    return lastDue_;
}

bool PassLoop::BeforeBody() {
    switch (order_) {
        case PassOrder::WaitThenShowUpdate: {
            const bool due = Wait();
            mouse.ShowCursor();
            mouse.Update();
            return due;
        }
        case PassOrder::ShowWaitUpdate:
        case PassOrder::ShowWaitUpdateHide: {
            mouse.ShowCursor();
            const bool due = Wait();
            mouse.Update();
            if (order_ == PassOrder::ShowWaitUpdateHide) mouse.HideCursor();
            return due;
        }
        case PassOrder::ShowWaitHideUpdate: {
            mouse.ShowCursor();
            const bool due = Wait();
            mouse.HideCursor();
            mouse.Update();
            return due;
        }
        case PassOrder::UpdateThenWait: {
            mouse.ShowCursor();
            mouse.Update();
            const bool seen = SawButtonChange();
            const bool due = Wait();
            // Input that came during the wait is read now, so the pass answers it at once; a
            // change read before the wait is the one to act on.
            if (!due && !seen) mouse.Update();
            mouse.HideCursor();
            return due;
        }
        case PassOrder::UpdateThenPassThenWait:
            mouse.Update();
            return lastDue_;
    }
    return true;
}
