// The fault seam and the flush switch that every system's replacing writer consults.
#include "files/replace_seam.h"

namespace {

// Counts runs of one armed step down to its fault; arming another replaces it.
bool syncing = true;
ReplaceStep injectedStep = ReplaceStep::None;
int injectedCountdown = 0;
ReplaceFault injectedFault = ReplaceFault::Fail;

}  // namespace

bool ReplaceStepInjected(ReplaceStep step) {
    // Only the armed step counts: occurrence 3 goes to 2, 1, then 0, where it fires.
    if (step != injectedStep || --injectedCountdown > 0) return false;
    // The step stays armed and the count falls below zero, so later runs fail too.
    if (injectedFault == ReplaceFault::FailOnward) return true;
    injectedStep = ReplaceStep::None;
    if (injectedFault == ReplaceFault::Stop) {
        StopForReplaceTest();
        return false;
    }
    return true;
}

bool ReplaceSyncOn() {
    return syncing;
}

void SyncReplacedFiles(bool on) {
    syncing = on;
}

void InjectReplaceFailure(ReplaceStep step, int occurrence, ReplaceFault fault) {
    injectedStep = step;
    injectedCountdown = occurrence;
    injectedFault = fault;
}
