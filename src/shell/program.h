// The program entry shared by both executables.
#pragma once

#include <string_view>

#include "shell/starter_maps.h"
#include "shell/startup.h"

// Runs the whole program with the given arguments; returns its exit status. A backend whose
// environment it cannot run in names the fault in `environmentFault`: the program then ends with
// status 2, but only after --help and --version, which need no environment, had their turn.
// `firstStart` is how a run with no configuration yet picks its language; --home asks for the
// locale's whatever the entry passes. The `shipped` maps are offered to the data folder of
// --home (and, where the backend says so, to the working folder of any start).
int CerebrixMain(int argc, char** argv, std::string_view environmentFault = {},
                 FirstStartLanguage firstStart = FirstStartLanguage::Russian,
                 const ShippedMaps& shipped = InstalledMaps());
