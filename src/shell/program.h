// The program entry shared by both executables.
#pragma once

// Runs the whole program with the given arguments; returns its exit status.
int CerebrixMain(int argc, char** argv);
