// The long options --help, --version and --home, taken before the original command line.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

struct LongOptions {
    bool help = false;
    bool version = false;
    bool home = false;
    // argv[0] and every other argument in their order, then a null: what the original rules see.
    std::vector<char*> rest;
};

LongOptions TakeLongOptions(int argc, char** argv);
// One of the three, wherever it stands.
bool IsLongOption(std::string_view arg);

void PrintHelp(std::FILE* out);
void PrintVersion(std::FILE* out);
