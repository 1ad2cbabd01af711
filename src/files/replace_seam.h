// The fault seam and the flush switch that every system's replacing writer consults.
#pragma once

#include "files/replacing_file.h"

// True when the seam says this run of `step` fails; a Stop fault stops the process here.
bool ReplaceStepInjected(ReplaceStep step);
// Whether finished files and their folder are flushed to disk.
bool ReplaceSyncOn();
// Stops the process where it stands, for a test to kill it; each system's writer defines it.
void StopForReplaceTest();
