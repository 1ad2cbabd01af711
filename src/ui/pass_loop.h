// PassLoop: one screen loop's pass, its cursor, wait and mouse steps in the order it takes them.
#pragma once

#include <type_traits>

#include "platform/platform.h"

// The order of a pass decides what the cursor saves and covers and which reading of the mouse
// the pass acts on, so each screen keeps its own; the name says it.
enum class PassOrder {
    // Wait, then show the cursor and update the mouse; the pass hides the cursor where it
    // draws (the main menu).
    WaitThenShowUpdate,
    // Show, wait, update; the pass draws with the cursor shown and hides it (the pop-up menu).
    ShowWaitUpdate,
    // Show, wait, update, hide (modal windows, the option, size and about pages).
    ShowWaitUpdateHide,
    // Show, wait, hide, then update (the colour page).
    ShowWaitHideUpdate,
    // Show and update, then wait, then hide: the pass acts on what the mouse read before the
    // wait (the play loop).
    UpdateThenWait,
    // Update, the pass, then the wait when the pass asks for it; passes back to back (the
    // results' fireworks).
    UpdateThenPassThenWait,
};

// Whether a pass advances something by itself (an animation step, a counter): the machine then
// keeps its passes on their due times; without, only input brings a pass.
enum class PassSteps { OwnSteps, InputOnly };

class PassLoop {
  public:
    // `waitMs` between two due passes; 0 for passes back to back.
    PassLoop(PassOrder order, int waitMs, PassSteps steps = PassSteps::OwnSteps);

    // One pass: the cursor, wait and mouse steps in this loop's order and `body` where the
    // order puts it. `body(due)` is told whether the pass is due (it advances its own steps)
    // or serves input that came before its time (it leaves them for the due pass). In the
    // order with the wait last, `body` returns whether the pass still waits.
    template <typename Body>
    void Run(Body&& body) {
        if constexpr (std::is_same_v<std::invoke_result_t<Body, bool>, bool>) {
            const bool due = BeforeBody();
            if (body(due)) Wait();
        } else {
            body(BeforeBody());
        }
    }

    // A pause inside a pass (a drag step): a fixed wait, input or not.
    static void Hold(int ms);

  private:
    // The steps before the body; true when the pass is due.
    bool BeforeBody();
    bool Wait();

    PassOrder order_;
    platform::PassClock clock_;
    bool lastDue_ = true;
};
