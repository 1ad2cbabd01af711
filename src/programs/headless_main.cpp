// cerebrix-headless: the program on the in-memory machine, driven by a script.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/environment.h"
#include "platform/headless/headless.h"
#include "platform/program_arguments.h"
#include "programs/headless_usage.h"
#include "shell/long_options.h"
#include "shell/program.h"
#include "shell/usage_print.h"

namespace {

// Sorts the command line into options for the scripted run and arguments for the program, prepares
// the in-memory machine, and runs CerebrixMain on it. Options, adapter, script and shots folder
// are checked before the machine is reset, and the script is loaded after that, so a mistake in
// any of them ends the run before the program starts. Exceptions that leave the program become
// exit statuses here.
constexpr int kBadArgument = 2;
constexpr int kTimedOut = 3;

// Returns the status as well, so main can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "cerebrix-headless: %s\n", message.c_str());
    return kBadArgument;
}

// Exactly "YYYY-MM-DD HH:MM:SS": digits where the pattern has them, nothing else.
bool ParseTime(const std::string& text, platform::LocalTime& t) {
    constexpr std::string_view kPattern = "dddd-dd-dd dd:dd:dd";
    // Equal lengths keep the index into the pattern in range below.
    if (text.size() != kPattern.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return false;
    }
    // The pattern check has left only digits at these places, so stoi can't throw.
    auto number = [&](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
    t.year = number(0, 4);
    t.month = number(5, 2);
    t.day = number(8, 2);
    t.hour = number(11, 2);
    t.minute = number(14, 2);
    t.second = number(17, 2);
    static constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it is used as an index into the table of days.
    if (t.year < 1980 || t.year > 2099 || t.month < 1 || t.month > 12) return false;
    const bool leap = t.year % 4 == 0 && (t.year % 100 != 0 || t.year % 400 == 0);
    // February 2024 gets 28 + 1 days; 2023-02-29 is refused, since 29 exceeds 28. `t` has been
    // written by then, so a caller must not use it after false.
    const int days = kDaysInMonth[t.month - 1] + (t.month == 2 && leap ? 1 : 0);
    return t.day >= 1 && t.day <= days && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
           t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

void PrintHeadlessUsage(std::FILE* out) {
    constexpr size_t kSynopsisIndent = 25;  // under the first word after the program's name
    PrintWrapped(out, "Usage: cerebrix-headless ", kHeadlessSynopsis, kSynopsisIndent);
    std::fprintf(out, "\n");
    PrintWrapped(out, "", kHeadlessDescription, 0);
    PrintUsageSection(out, "Options:", "", kHeadlessOptions);
    PrintUsageSection(out, "Script commands:", "", kHeadlessCommands);
    PrintUsageSection(out, "Exit status:", "", kHeadlessExitStatuses);
    std::fprintf(out, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    platform::Utf8Arguments(argc, argv);
    std::string scriptPath, shotsDir = ".";
    headless::Setup setup;
    setup.throwOnQuit = false;
    // Built in the shape of argv: the program's name first, a null at the end.
    std::vector<char*> programArgs{argv[0]};

    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            // Steps over the "--" itself; what follows is passed on unread, even words that look
            // like options here.
            ++i;
            break;
        }
        if (arg == "--script" || arg == "--shots" || arg == "--time") {
            if (i + 1 >= argc) return Fail(arg + " needs a value");
            const std::string value = argv[++i];
            if (arg == "--script")
                scriptPath = value;
            else if (arg == "--shots")
                shotsDir = value;
            else if (!ParseTime(value, setup.start)) {
                return Fail("--time needs \"YYYY-MM-DD HH:MM:SS\", got \"" + value + "\"");
            }
            continue;
        }
        // The program's own long options, before the headless ones or among them.
        if (IsLongOption(arg)) {
            // Keeps the pointer from argv, not one into `arg`, which is gone at the end of this
            // pass.
            programArgs.push_back(argv[i]);
            continue;
        }
        // Only a double dash is refused here; a word such as "-x" ends the loop and goes to the
        // program with the rest.
        if (arg.rfind("--", 0) == 0) return Fail("unknown option " + arg);
        break;  // the program's own arguments begin
    }
    for (; i < argc; ++i) programArgs.push_back(argv[i]);
    programArgs.push_back(nullptr);
    // The closing null is not counted, as with argc.
    const int programArgc = static_cast<int>(programArgs.size()) - 1;

    // The program only prints and ends: no script is read, and no machine is needed.
    const LongOptions longOptions = TakeLongOptions(programArgc, programArgs.data());
    if (longOptions.help || longOptions.version) {
        // These usage lines are printed first, then CerebrixMain gets the same option and gives
        // its own answer. Returning before the adapter check lets help work with a bad
        // CEREBRIX_ADAPTER.
        if (longOptions.help) PrintHeadlessUsage(stdout);
        return CerebrixMain(programArgc, programArgs.data());
    }

    const platform::Environment& environment = platform::ProcessEnvironment();
    if (!environment.adapter) return Fail("CEREBRIX_ADAPTER must be vesa, vga or ega");
    setup.adapter = *environment.adapter;
    setup.mouse = !environment.noMouse;

    std::string script;
    if (scriptPath.empty()) {
        // Without --script, standard input is read to its end before the program starts.
        script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(scriptPath, std::ios::binary);
        if (!in) return Fail("cannot read script " + scriptPath);
        std::ostringstream text;
        text << in.rdbuf();
        script = text.str();
    }

    std::error_code ec;
    // The error is not looked at, because the test that follows decides: what matters is that a
    // folder stands there, whether new or old.
    std::filesystem::create_directories(shotsDir, ec);
    if (!std::filesystem::is_directory(shotsDir, ec)) {
        return Fail("cannot use shots folder " + shotsDir);
    }
    // Named from where the run was started: --home moves the program into its data folder.
    const std::filesystem::path shotsPath = std::filesystem::absolute(shotsDir, ec);
    // If no absolute path can be had, the folder stays as it was given.
    if (!ec) shotsDir = shotsPath.string();

    headless::Reset(setup);
    headless::SetShotsDir(shotsDir);
    // An error in the script is reported with its line and ends the run with status 2, before any
    // of the program has run.
    if (auto error = headless::LoadScript(script)) {
        return Fail("script line " + std::to_string(error->line) + ": " + error->reason);
    }

    // Both exceptions can pass through CerebrixMain: a quit is a normal end with status 0, while
    // running out of virtual time gives 3, which a caller can tell from a bad argument.
    try {
        return CerebrixMain(programArgc, programArgs.data());
    } catch (const headless::QuitRequested&) {
        return 0;
    } catch (const headless::TimedOut&) {
        std::fprintf(stderr,
                     "cerebrix-headless: stopped after ten minutes of virtual time without "
                     "input\n");
        return kTimedOut;
    }
}
