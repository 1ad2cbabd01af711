// The long options: taken before the original rules, help and version without a display, and
// --home's data folder.
#include "shell/long_options.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/scenario_run.h"

namespace {

namespace fs = std::filesystem;

// Checks the long options at three depths: TakeLongOptions called directly, the built program run
// through a shell with no display, and scripted games that show where --home puts its files.
// RunWithoutDisplay serves the middle group and reports exit status and standard output; the last
// group uses scenario::Folder, whose own path is the program's current folder and whose parent
// holds the data folders.
TEST(LongOptions, AreTakenOutAndEverythingElseReachesTheOriginalRulesInOrder) {
    struct Case {
        std::vector<std::string> args;
        bool help, version, home;
        std::vector<std::string> rest;
    };
    const Case cases[] = {
        {{"-800", "-cX.CFG"}, false, false, false, {"-800", "-cX.CFG"}},
        {{"--home", "-800", "/old"}, false, false, true, {"-800", "/old"}},
        {{"-vga", "--help", "-c", "--version"}, true, true, false, {"-vga", "-c"}},
        // Only the exact words are long options; the original rules ignore the rest as before.
        {{"--homes", "-home", "--HELP", "-c--home"},
         false,
         false,
         false,
         {"--homes", "-home", "--HELP", "-c--home"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> storage = {"cerebrix"};
        storage.insert(storage.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // The pointers are taken only once storage is complete, since a growing vector could move
        // its strings and leave them dangling.
        for (std::string& a : storage) argv.push_back(a.data());
        const LongOptions options = TakeLongOptions(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(options.help, c.help) << c.args.front();
        EXPECT_EQ(options.version, c.version) << c.args.front();
        EXPECT_EQ(options.home, c.home) << c.args.front();
        // The two extra entries are the program name in front and a closing null, so rest keeps
        // the shape of an argv. The assertion also guards the indexing below.
        ASSERT_EQ(options.rest.size(), c.rest.size() + 2) << c.args.front();
        // Both sides are char pointers, so this compares addresses: the program name is passed
        // through, not copied.
        EXPECT_EQ(options.rest.front(), argv.front());
        for (size_t i = 0; i < c.rest.size(); ++i) EXPECT_EQ(options.rest[i + 1], c.rest[i]);
        EXPECT_EQ(options.rest.back(), nullptr);
    }
}

// The status stays -1 when the pipe cannot be opened or the program ends by a signal.
struct Output {
    int status = -1;
    std::string text;
};

// The window program with no display to open, with `variables` (NAME=VALUE ...) set: what it
// prints on standard output.
Output RunWithoutDisplay(const std::string& args, const std::string& variables = "") {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + variables +
                                " " CEREBRIX_BINARY_DIR "/cerebrix " + args + " 2>/dev/null";
    Output output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) output.text += buffer;
    const int status = pclose(pipe);
    // pclose returns a wait status, from which the exit code has to be extracted.
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

TEST(LongOptions, HelpListsSwitchesEnvironmentAndFilesWithoutADisplay) {
    for (const std::string args : {"--help", "-800 --help -cX.CFG", "--home --help"}) {
        const Output help = RunWithoutDisplay(args);
        EXPECT_EQ(help.status, 0) << args;
        for (const char* word :
             {"-640x400", "-800", "-1024", "-1280", "-vga", "-old", "-small", "-fair", "-cFILE",
              "--home", "--help", "--version", "CEREBRIX_ADAPTER", "XDG_DATA_HOME", "DEFAULT.CFG",
              "*.asv", "error.log"}) {
            EXPECT_NE(help.text.find(word), std::string::npos) << args << ": " << word;
        }
        std::istringstream lines(help.text);
        // Each line must fit 79 characters, one short of an 80-column terminal.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    }
}

TEST(LongOptions, VersionPrintsTheProgramsVersionWithoutADisplay) {
    const Output version = RunWithoutDisplay("-vga --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text, "cerebrix 0.55\n");
}

TEST(LongOptions, HelpAndVersionAnswerWhateverTheEnvironmentHolds) {
    struct Case {
        const char* variables;
        const char* args;
        int status;
        const char* printed;  // a part of standard output
    };
    // The last row would fail twice: its adapter value is refused, and no folder can be made below
    // /dev/null. Status 2 rather than the 1 of a failed data folder shows which check ran first.
    const Case cases[] = {
        {"CEREBRIX_ADAPTER=cga", "--help", 0, "CEREBRIX_ADAPTER"},
        {"CEREBRIX_ADAPTER=cga", "-vga --version", 0, "cerebrix 0.55\n"},
        {"CEREBRIX_ADAPTER=cga CEREBRIX_NO_MOUSE=1 XDG_DATA_HOME=/dev/null/x", "--home --version",
         0, "cerebrix 0.55\n"},
        // Without them the environment is checked first, before any data folder is made.
        {"CEREBRIX_ADAPTER=cga XDG_DATA_HOME=/dev/null/x", "--home -vga", 2, ""},
    };
    for (const Case& c : cases) {
        const Output output = RunWithoutDisplay(c.args, c.variables);
        EXPECT_EQ(output.status, c.status) << c.variables << " " << c.args;
        // An empty expected text is found in any output, so for the row that expects status 2 only
        // the status is really tested.
        EXPECT_NE(output.text.find(c.printed), std::string::npos) << c.args << ": " << output.text;
    }
}

// Leaves a game with one cell marked: the autosave and the configuration naming it are written.
constexpr char kLeaveAGame[] = "click 320 150\nclick 279 178\nkey esc\n";

TEST(HomeFolder, KeepsEveryFileInTheDataFolderAndNoneInTheCurrentOne) {
    struct Case {
        const char* xdgDataHome;  // below the test's folder; "" unsets it, "rel" is relative
        std::vector<std::string> args;
        const char* dataFolder;  // below the test's folder
        const char* config;
    };
    // Only an absolute XDG_DATA_HOME is used. With "xdg" the files land in xdg/cerebrix; unset or
    // relative, the program falls back to .local/share/cerebrix below HOME.
    const Case cases[] = {
        {"xdg", {"--home"}, "xdg/cerebrix", "DEFAULT.CFG"},
        {"", {"-800", "--home"}, "home/.local/share/cerebrix", "DEFAULT.CFG"},
        {"rel", {"--home"}, "home/.local/share/cerebrix", "DEFAULT.CFG"},
        {"xdg/deeper", {"--home", "-cGAME2.CFG"}, "xdg/deeper/cerebrix", "GAME2.CFG"},
    };
    for (const Case& c : cases) {
        scenario::Folder folder;
        // The data folders sit beside the program's current folder, not inside it, so the current
        // one can be checked for being empty at the end.
        const fs::path base = folder.Path().parent_path();
        const std::string xdg = c.xdgDataHome;
        std::string xdgValue = xdg.empty() ? "" : (base / xdg).string();
        if (xdg == "rel") xdgValue = "relative/share";
        scenario::Options options;
        options.args = c.args;
        options.environment = {{"HOME", (base / "home").string()}, {"XDG_DATA_HOME", xdgValue}};
        const auto result = folder.Run(kLeaveAGame, options);
        ASSERT_EQ(result.status, 0) << c.dataFolder << ": " << result.errors;

        const fs::path data = base / c.dataFolder;
        EXPECT_TRUE(fs::is_regular_file(data / c.config)) << c.dataFolder;
        // The autosave's name is not fixed here, so it is counted by extension; exactly one must
        // exist after a single unfinished game.
        int autosaves = 0;
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().extension() == ".asv") ++autosaves;
        EXPECT_EQ(autosaves, 1) << c.dataFolder;
        EXPECT_TRUE(fs::is_empty(folder.Path())) << c.dataFolder;
    }
}

TEST(HomeFolder, ThatCannotBeMadeEndsWithStatus1AndOneLineNamingIt) {
    scenario::Folder folder;
    // A regular file stands where XDG_DATA_HOME points, so creating "cerebrix" below it must fail.
    const fs::path blocker = folder.Path().parent_path() / "a-file";
    folder.Write("../a-file", {'x'});
    scenario::Options options;
    options.args = {"--home"};
    options.environment = {{"XDG_DATA_HOME", blocker.string()}};
    const auto result = folder.Run(kLeaveAGame, options);
    EXPECT_EQ(result.status, 1);
    const std::string folderName = (blocker / "cerebrix").string();
    // A reverse search starting at position 0 can only match there, which makes this a test for
    // the prefix.
    EXPECT_EQ(result.errors.rfind("cerebrix: ", 0), 0u) << result.errors;
    EXPECT_NE(result.errors.find(folderName), std::string::npos) << result.errors;
    // The first newline must also be the last character, which means exactly one line. On empty
    // text both sides would wrap to the same value, but the prefix check above already fails then.
    EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1) << result.errors;
    // The failed start must not fall back to writing in the current folder.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

}  // namespace
