// The floors, bottom up: every #include in src/ and tests/ stays on its floor or goes down.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A line of src/floors.txt: a floor and the floors below it that it may not use.
struct Floor {
    std::string name;
    std::vector<std::string> without;
};

// The order of floors, written once in src/floors.txt (the build makes a library of each): a
// file may include its own floor and those before it but the ones its line says it is without.
const std::vector<Floor>& FloorLines() {
    static const std::vector<Floor> floors = [] {
        std::vector<Floor> read;
        std::ifstream in(fs::path(CEREBRIX_SOURCE_DIR) / "src" / "floors.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            Floor floor;
            words >> floor.name;
            std::string keyword;
            if (words >> keyword && keyword == "without") {
                for (std::string below; words >> below;) floor.without.push_back(below);
            }
            read.push_back(floor);
        }
        return read;
    }();
    return floors;
}

const std::vector<std::string>& Floors() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> read;
        for (const Floor& floor : FloorLines()) read.push_back(floor.name);
        return read;
    }();
    return names;
}

// Where a path (relative to the repository) lives when not by its folder: the first row whose
// pattern matches wins; otherwise src/<floor>/ and tests/<floor>/ give the floor. A test
// belongs to the floor of what it tests.
struct Placement {
    const char* pattern;
    std::string_view floor;
};
const std::array<Placement, 5> kPlacements = {{
    // The scenario runner speaks only to the headless program's fixed interface.
    {R"(^tests/scenario/scenario_run\.(h|cpp)$)", "platform"},
    {R"(^tests/scenario/)", "shell"},
    // The file readers under fuzzing reach up to the map and saved-game format.
    {R"(^tests/fuzz/)", "game"},
    {R"(^tests/layering_test\.cpp$)", "platform"},
    // What window tests, benchmarks and tools share uses no floor at all: it goes lowest.
    {R"(^tests/support/)", "platform"},
}};

std::optional<int> FloorIndex(std::string_view name) {
    const auto& floors = Floors();
    for (size_t i = 0; i < floors.size(); ++i) {
        if (floors[i] == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

// The floor of a repository-relative path such as "src/game/play_loop.cpp".
std::optional<int> FloorOf(const std::string& path) {
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> compiled;
        for (const auto& placement : kPlacements) compiled.emplace_back(placement.pattern);
        return compiled;
    }();
    for (size_t i = 0; i < kPlacements.size(); ++i) {
        if (std::regex_search(path, patterns[i])) return FloorIndex(kPlacements[i].floor);
    }
    for (std::string_view root : {"src/", "tests/"}) {
        if (!path.starts_with(root)) continue;
        const std::string rest = path.substr(root.size());
        const size_t slash = rest.find('/');
        if (slash != std::string::npos) return FloorIndex(rest.substr(0, slash));
    }
    return std::nullopt;
}

// The repository path a quoted include names: from src/, from tests/, or beside the includer.
std::string IncludedPath(const std::string& includer, const std::string& name) {
    const fs::path root(CEREBRIX_SOURCE_DIR);
    std::string beside =
        (fs::path(includer).parent_path() / name).lexically_normal().generic_string();
    if (name.starts_with(".")) return beside;  // "../shell/x.h" leaves the folder by hand
    for (const std::string& candidate : {beside, "src/" + name, "tests/" + name}) {
        if (fs::exists(root / candidate)) return candidate;
    }
    // A generated header or one that does not exist: judged by its first folder as under src/.
    return "src/" + name;
}

// Why `includer` may not include `name` (a quoted include), or "" when it may: the name lies
// on a floor above, or in src/ on one below that the includer's floor is without (what tests
// share is placed lowest but is no floor's code).
std::string UpwardInclude(const std::string& includer, const std::string& name) {
    const auto from = FloorOf(includer);
    if (!from) return "";
    const std::string target = IncludedPath(includer, name);
    const auto to = FloorOf(target);
    if (!to) return "";
    const Floor& floor = FloorLines()[*from];
    const std::string& toName = Floors()[*to];
    const bool without =
        target.starts_with("src/") &&
        std::find(floor.without.begin(), floor.without.end(), toName) != floor.without.end();
    if (*to <= *from && !without) return "";
    return includer + " (" + floor.name + ") includes " + name + " (" + toName + ")";
}

bool IncludesSdl(const std::string& line) {
    static const std::regex sdlInclude(R"(^\s*#\s*include\s*[<"](SDL2/)?SDL[^>"]*[>"])");
    return std::regex_search(line, sdlInclude);
}

bool IncludesBrowserHeader(const std::string& line) {
    static const std::regex browserInclude(R"(^\s*#\s*include\s*[<"]emscripten[/.])");
    return std::regex_search(line, browserInclude);
}

template <typename Visit>
int ForEachInclude(Visit visit) {
    const fs::path root(CEREBRIX_SOURCE_DIR);
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int filesRead = 0;
    for (const char* top : {"src", "tests"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file()) continue;
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            ++filesRead;
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch match;
                const bool isQuoted = std::regex_search(line, match, quoted);
                visit(relative, n, line, isQuoted ? match[1].str() : std::string());
            }
        }
    }
    return filesRead;
}

TEST(Layering, EveryIncludeStaysOnItsFloorOrGoesDown) {
    std::string offenders;
    std::string unplaced;
    const int filesRead = ForEachInclude(
        [&](const std::string& file, int line, const std::string&, const std::string& name) {
            if (!FloorOf(file) && unplaced.find(file) == std::string::npos) unplaced += file + " ";
            if (name.empty()) return;
            const std::string why = UpwardInclude(file, name);
            if (!why.empty()) offenders += why + " at line " + std::to_string(line) + "\n";
        });
    EXPECT_GT(filesRead, 0);
    EXPECT_FALSE(Floors().empty());
    EXPECT_EQ(offenders, "");
    EXPECT_EQ(unplaced, "") << "files on no floor";
}

TEST(Layering, OnlyThePlatformFloorIncludesSdlOrBrowserHeaders) {
    std::string offenders;
    ForEachInclude(
        [&](const std::string& file, int line, const std::string& text, const std::string&) {
            if (file.starts_with("src/") && !file.starts_with("src/platform/") &&
                (IncludesSdl(text) || IncludesBrowserHeader(text))) {
                offenders += file + ":" + std::to_string(line) + " ";
            }
        });
    EXPECT_EQ(offenders, "");
}

TEST(Layering, TheCheckJudgesEachKindOfInclude) {
    struct Case {
        const char* includer;
        const char* name;
        bool upward;
    };
    const Case cases[] = {
        {"src/game/x.cpp", "shell/y.h", true},
        {"src/game/x.cpp", "../shell/y.h", true},
        {"src/game/x.cpp", "../ui/y.h", false},
        {"src/files/error_log.cpp", "puzzle/puzzle_field.h", true},
        {"src/platform/palette.cpp", "graphics/graph.h", true},
        {"src/ui/window.cpp", "ui/object.h", false},
        {"src/shell/program.cpp", "platform/platform.h", false},
        {"src/dialogs/about_box.cpp", "files/os_version.h", false},
        {"tests/ui/x_test.cpp", "scenario/scenario_run.h", false},
        {"tests/scenario/scenario_run.cpp", "shell/program.h", true},
        {"tests/fuzz/x_fuzz.cpp", "dialogs/about_box.h", true},
        {"tests/input/x_test.cpp", "ui/window_test_support.h", true},
        {"tests/game/x_test.cpp", "files/files_test_env.h", false},
        {"src/programs/cerebrix_main.cpp", "shell/program.h", false},
        {"src/programs/headless_main.cpp", "platform/headless/headless.h", false},
        {"src/platform/sdl/window.cpp", "shell/program.h", true},
        {"src/platform/sdl/window.cpp", "programs/solve_usage.h", true},
        {"src/shell/program.cpp", "programs/solve_usage.h", true},
        // The puzzle model uses no screen and no machine, though both lie below it.
        {"src/puzzle/puzzle_file.cpp", "files/replacing_file.h", false},
        {"src/puzzle/puzzle_file.cpp", "graphics/graph.h", true},
        {"src/puzzle/puzzle_field.cpp", "platform/platform.h", true},
        {"src/puzzle/puzzle_field.cpp", "../platform/random.h", true},
        {"tests/puzzle/x_test.cpp", "platform/headless/headless.h", true},
        {"tests/puzzle/x_test.cpp", "game/field_layout.h", true},
        {"tests/puzzle/x_test.cpp", "support/pattern_descriptions.h", false},
        {"src/input/mouse.cpp", "puzzle/puzzle_field.h", false},
        {"src/files/game_settings.cpp", "puzzle/puzzle_field.h", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpwardInclude(c.includer, c.name).empty(), !c.upward)
            << c.includer << " includes " << c.name;
    }
}

TEST(Layering, TheCheckSeesAnSdlOrBrowserInclude) {
    EXPECT_TRUE(IncludesSdl("#include <SDL.h>"));
    EXPECT_TRUE(IncludesSdl("  #include \"SDL2/SDL_video.h\""));
    EXPECT_FALSE(IncludesSdl("#include \"platform/platform.h\""));
    EXPECT_TRUE(IncludesBrowserHeader("#include <emscripten.h>"));
    EXPECT_TRUE(IncludesBrowserHeader("#include <emscripten/html5.h>"));
    EXPECT_FALSE(IncludesBrowserHeader("#include \"platform/web/web_page.h\""));
}

}  // namespace
