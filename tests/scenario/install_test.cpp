// The installed game: the tree cmake --install makes, its desktop files, icons and manual, and
// the installed program keeping its files in the data folder.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/virtual_display.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The list serves two checks, the expected tree and the look at each picture, so a size added here
// needs an installed icon of that size.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// For 48 this gives share/icons/hicolor/48x48/apps/ and the application id with .png. The id is
// joined to its neighbours by the compiler, so the macro has to be a string literal.
std::string IconPath(int size) {
    const std::string side = std::to_string(size);
    return "share/icons/hicolor/" + side + "x" + side + "/apps/" CEREBRIX_APP_ID ".png";
}

// Every file below `root`, as paths relative to it.
std::set<std::string> FilesUnder(const fs::path& root) {
    // A sorted set, so two trees can be compared whatever order the file system lists them in.
    // Folders are left out, which means that an empty one goes unnoticed.
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory()) found.insert(fs::relative(entry.path(), root).string());
    return found;
}

// A file that cannot be opened gives an empty text and no error, so the checks on its content are
// what fail.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The starter maps the build wrote, as its index names them.
std::set<std::string> StarterMaps() {
    std::ifstream index(fs::path(CEREBRIX_BINARY_DIR) / "generated/starter_maps.txt");
    std::set<std::string> names;
    // The name is what stands before the first space: a line starting with "heart " gives
    // heart.map. A line without a space is taken whole, since find then returns npos.
    for (std::string line; std::getline(index, line);)
        names.insert(line.substr(0, line.find(' ')) + ".map");
    return names;
}

// The build tree installed into a temporary prefix, removed when the test ends.
class Installed : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "cerebrix-install-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so it gets the writable data and the
        // folder's name is read from pattern only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern;
        prefix = base / "prefix";
        // The log goes beside the prefix and not into it, or it would turn up in the list of
        // installed files.
        const std::string command = std::string(CEREBRIX_CMAKE_COMMAND) + " --install " +
                                    CEREBRIX_BINARY_DIR + " --prefix " + prefix.string() + " > " +
                                    (base / "install.log").string() + " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(base / "install.log");
    }
    void TearDown() override {
        // Takes the overload with an error code so that a failed removal does not throw out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }
    // A command's standard output and error together, and whether it succeeded.
    bool Check(const std::string& command, std::string& output) const {
        // The same log is written over by each call, which is why its text is handed out at once.
        // It is filled in on failure too, so callers can print what the command said.
        const fs::path log = base / "check.log";
        const bool ok = std::system((command + " > " + log.string() + " 2>&1").c_str()) == 0;
        output = ReadText(log);
        return ok;
    }

    // Logs, packages and the data folders of single tests are all made below base, so one removal
    // clears them.
    fs::path base, prefix;
};

// The sets must be equal, so a file too many fails the test as surely as one that is missing. A
// newly installed file has to be added to the list here.
TEST_F(Installed, TreeHoldsTheProgramsDesktopFilesIconsAndManualsAndNothingElse) {
    const std::string appId = CEREBRIX_APP_ID;
    std::set<std::string> expected = {
        "bin/cerebrix",
        "bin/cerebrix-solve",
        "share/applications/" + appId + ".desktop",
        "share/metainfo/" + appId + ".metainfo.xml",
        "share/man/man6/cerebrix.6",
        "share/man/man6/cerebrix-solve.6",
    };
    for (int size : kIconSizes) expected.insert(IconPath(size));
    for (const std::string& map : StarterMaps()) expected.insert("share/cerebrix/maps/" + map);
    EXPECT_EQ(FilesUnder(prefix), expected);
    // The list above knows names alone, so the right to execute is checked separately.
    for (const char* program : {"bin/cerebrix", "bin/cerebrix-solve"})
        EXPECT_EQ(access((prefix / program).c_str(), X_OK), 0) << program;
}

TEST_F(Installed, DesktopEntryAndMetainfoPassTheirValidators) {
    const fs::path desktop = prefix / "share/applications" / CEREBRIX_APP_ID ".desktop";
    const std::string entry = ReadText(desktop);
    // The newlines on both sides demand the whole line. Without the last one, the action's line
    // "Exec=cerebrix --home -fair" would match this search as well.
    EXPECT_NE(entry.find("\nExec=cerebrix --home\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nCategories=Game;LogicGame;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" CEREBRIX_APP_ID "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nActions=fair;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\n[Desktop Action fair]\nName=Fair puzzles\n"), std::string::npos)
        << entry;
    EXPECT_NE(entry.find("\nExec=cerebrix --home -fair\n"), std::string::npos) << entry;
    const fs::path metainfo = prefix / "share/metainfo" / CEREBRIX_APP_ID ".metainfo.xml";
    EXPECT_NE(ReadText(metainfo).find("<project_license>MIT</project_license>"), std::string::npos);

    // Placed after the text checks, so those have run even where the validators are not installed.
    if (!support::OnPath("desktop-file-validate") || !support::OnPath("appstreamcli"))
        GTEST_SKIP() << "needs desktop-file-validate and appstreamcli";
    std::string output;
    EXPECT_TRUE(Check("desktop-file-validate " + desktop.string(), output)) << output;
    // Without the network the answer depends on the file alone and not on whether its links can be
    // reached.
    EXPECT_TRUE(Check("appstreamcli validate --no-net " + metainfo.string(), output)) << output;
}

TEST_F(Installed, IconsAreTheSizesTheirFoldersNameAndShowAPictureOnTransparency) {
    for (int size : kIconSizes) {
        // libpng's simplified reader wants the structure zeroed and the version set before the
        // first call.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, (prefix / IconPath(size)).c_str()))
            << size;
        EXPECT_EQ(image.width, static_cast<unsigned>(size));
        EXPECT_EQ(image.height, static_cast<unsigned>(size));
        // Has to be set between the two reading calls, because PNG_IMAGE_SIZE and the final read
        // both go by it. With four bytes a pixel the 16 x 16 icon needs 1024.
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << size;
        int opaque = 0, clear = 0;
        // Starts at 3 and steps by 4, so it visits the alpha byte of each pixel.
        for (size_t i = 3; i < pixels.size(); i += 4) {
            if (pixels[i] == 255) ++opaque;
            if (pixels[i] == 0) ++clear;
        }
        // More than a quarter must be drawn, which for the 16 x 16 icon means at least 65 of its
        // 256 pixels. An almost empty picture does not pass.
        EXPECT_GT(opaque, size * size / 4) << size;
        EXPECT_GT(clear, 0) << size;
        // No pixel may be half transparent. The two counts leave out alpha values between 0 and
        // 255, so one soft edge makes the sum fall short.
        EXPECT_EQ(opaque + clear, size * size) << size;
    }
}

TEST_F(Installed, ManualPagesRenderCleanlyWithEverySection) {
    if (!support::OnPath("groff")) GTEST_SKIP() << "needs groff";
    struct Page {
        const char* file;
        std::vector<std::string> sections, words;
    };
    const Page pages[] = {
        {"cerebrix.6",
         {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT", "FILES", "MAPS",
          "EXIT STATUS", "SEE ALSO"},
         {"-cFILE", "--home", "XDG_DATA_HOME", "DEFAULT.CFG", "255", "share/cerebrix/maps",
          "heart (5 x 5)", "cerebrix-solve(6)"}},
        {"cerebrix-solve.6",
         {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "SEE ALSO"},
         {"cerebrix-solve [--limit SECONDS] FILE...", "--limit SECONDS", "--version",
          "10x10:2/1.1/...", "cerebrix(6)"}},
    };
    for (const Page& page : pages) {
        const fs::path path = prefix / "share/man/man6" / page.file;
        std::string warnings, text;
        // With -z groff formats the page but prints none of it, so whatever Check collects is a
        // warning, and -ww asks for all of them.
        ASSERT_TRUE(Check("groff -man -ww -z " + path.string(), warnings)) << page.file;
        EXPECT_EQ(warnings, "") << page.file;
        // The letters after -P go to the terminal driver and turn off colours, overstriking and
        // underlining. Otherwise the codes for bold headings would sit inside the words searched
        // for below.
        ASSERT_TRUE(Check("groff -man -Tutf8 -P-cbou " + path.string(), text)) << page.file;
        // A section title must fill a line from its first column, so the same word in running text
        // does not count.
        for (const std::string& section : page.sections)
            EXPECT_NE(text.find("\n" + section + "\n"), std::string::npos) << page.file << section;
        // Found in the formatted text, so an entry with a space, such as "heart (5 x 5)", also
        // fails if the page breaks the line inside it.
        for (const std::string& word : page.words)
            EXPECT_NE(text.find(word), std::string::npos) << page.file << ": " << word;
    }
}

// The package as `make package` builds it, into a folder of the test's own.
class Packaged : public Installed {
  protected:
    void SetUp() override {
        // Goes first, since the package is built below the base folder made there and is later
        // compared with the tree installed there.
        Installed::SetUp();
        // A skip in SetUp also keeps the test body from running, so the tests may rely on an
        // unpacked package.
        if (!support::OnPath("dpkg-deb") || !support::OnPath("dpkg-shlibdeps"))
            GTEST_SKIP() << "needs dpkg-deb and dpkg-shlibdeps";
        const fs::path out = base / "package";
        std::string output;
        ASSERT_TRUE(Check(std::string(CEREBRIX_CPACK_COMMAND) +
                              " --config " CEREBRIX_BINARY_DIR "/CPackConfig.cmake -G DEB -B " +
                              out.string(),
                          output))
            << output;
        // The package is found by its extension, which spares the test from knowing the full file
        // name.
        for (const auto& entry : fs::directory_iterator(out))
            if (entry.path().extension() == ".deb") deb = entry.path();
        ASSERT_FALSE(deb.empty()) << output;
        unpacked = base / "unpacked";
        // Unpacks the files without installing anything, so it needs no rights over the system and
        // runs no package scripts.
        ASSERT_TRUE(Check("dpkg-deb -x " + deb.string() + " " + unpacked.string(), output))
            << output;
    }

    fs::path deb, unpacked;
};

TEST_F(Packaged, HoldsTheInstalledTreeInDebiansPlacesWithTheDependenciesItLinks) {
    std::string depends;
    ASSERT_TRUE(Check("dpkg-deb -f " + deb.string() + " Depends", depends));
    EXPECT_NE(depends.find("libsdl2-2.0-0"), std::string::npos) << depends;
    EXPECT_NE(depends.find("libc6"), std::string::npos) << depends;

    // Games in /usr/games and manual pages compressed; a PREFIX install keeps bin/ and plain pages.
    std::set<std::string> expected;
    // Works on copies, because the installed names are turned into the package's: bin/cerebrix
    // becomes games/cerebrix, and share/man/man6/cerebrix.6 gains .gz. The four characters
    // replaced are "bin/".
    for (std::string file : FilesUnder(prefix)) {
        if (file.starts_with("bin/")) file.replace(0, 4, "games/");
        if (file.starts_with("share/man/")) file += ".gz";
        expected.insert(file);
    }
    // These three exist in the package alone, so they cannot come from the installed tree.
    expected.insert("share/doc/cerebrix/copyright");
    expected.insert("share/doc/cerebrix/changelog.gz");
    expected.insert("share/lintian/overrides/cerebrix");
    EXPECT_EQ(FilesUnder(unpacked / "usr"), expected);
    for (const char* program : {"usr/games/cerebrix", "usr/games/cerebrix-solve"})
        EXPECT_EQ(access((unpacked / program).c_str(), X_OK), 0) << program;

    std::string text;
    ASSERT_TRUE(
        Check("gzip -dc " + (unpacked / "usr/share/man/man6/cerebrix.6.gz").string(), text));
    // Apart from the compression the page must be the installed one, byte for byte.
    EXPECT_EQ(text, ReadText(prefix / "share/man/man6/cerebrix.6"));
    // The newest entry of the changelog is the package's version.
    ASSERT_TRUE(
        Check("gzip -dc " + (unpacked / "usr/share/doc/cerebrix/changelog.gz").string(), text));
    // Searching backwards from position 0 can match at the very start only, so this asks whether
    // the changelog begins with the text. A new version therefore needs its entry at the top.
    EXPECT_EQ(text.rfind("cerebrix (" CEREBRIX_VERSION ") unstable; urgency=medium\n\n  * ", 0), 0u)
        << text;
    const std::string copyright = ReadText(unpacked / "usr/share/doc/cerebrix/copyright");
    EXPECT_EQ(
        copyright.rfind(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
        0u);
    EXPECT_NE(copyright.find("\nFiles: *\nCopyright: 2026 The Cerebrix team\nLicense: MIT\n"),
              std::string::npos)
        << copyright;
}

TEST_F(Packaged, PassesLintianWithNoErrorWarningOrPedanticTag) {
    if (!support::OnPath("lintian")) GTEST_SKIP() << "needs lintian";
    std::string output;
    // The exit status covers the three levels named in --fail-on. Info tags do not change it, so
    // the lines are read one by one below.
    const bool passed =
        Check("lintian --pedantic --display-info --fail-on error,warning,pedantic " + deb.string(),
              output);
    EXPECT_TRUE(passed) << output;
    // Nothing else may be said, not even at the info level, but lintian's remark about being run
    // as root, and in a Debug build (the sanitized one), which has no optimiser to fortify
    // calls, that they are not.
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line == "running with root privileges is not recommended!") continue;
        if (!CEREBRIX_FORTIFIED && line.starts_with("I: cerebrix: hardening-no-fortify-functions"))
            continue;
        // Does not stop the loop, so one run lists all the remarks at once.
        ADD_FAILURE() << line;
    }
}

TEST_F(Packaged, ProgramsAreHardened) {
    if (!support::OnPath("readelf")) GTEST_SKIP() << "needs readelf (binutils)";
    for (const char* program : {"usr/games/cerebrix", "usr/games/cerebrix-solve"}) {
        const std::string file = (unpacked / program).string();
        std::string header, dynamic, segments, symbols;
        // Each property shows in another view of the file: the header tells the type, the dynamic
        // section the binding, the segments the read-only part, and the symbols the library
        // functions called.
        ASSERT_TRUE(Check("readelf -hW " + file, header)) << header;
        ASSERT_TRUE(Check("readelf -dW " + file, dynamic)) << dynamic;
        ASSERT_TRUE(Check("readelf -lW " + file, segments)) << segments;
        ASSERT_TRUE(Check("readelf --dyn-syms -W " + file, symbols)) << symbols;
        EXPECT_NE(header.find("DYN (Position-Independent Executable file)"), std::string::npos)
            << program;
        // Binding at start-up and the RELRO segment belong together: once the addresses are all
        // resolved, the table holding them can be made read-only before the program runs.
        EXPECT_NE(dynamic.find("BIND_NOW"), std::string::npos) << program;
        EXPECT_NE(segments.find("GNU_RELRO"), std::string::npos) << program;
        // Code built with the stack protector calls this function when a guard value has changed,
        // so its import shows that the protector was on.
        EXPECT_NE(symbols.find("__stack_chk_fail"), std::string::npos) << program;
        // Fortified calls need the optimiser, which a Debug build (the sanitized one) goes without.
        if (CEREBRIX_FORTIFIED) {
            // Part of a name is enough, so __printf_chk, __fprintf_chk and their relatives all
            // count.
            EXPECT_NE(symbols.find("printf_chk"), std::string::npos) << program;
        }
    }
}

TEST_F(Installed, ProgramWithHomeKeepsItsFilesInTheDataFolderAndItsWindowTheDesktopId) {
    if (!support::OnPath("Xvfb") || !support::OnPath("xdotool") || !support::OnPath("xprop"))
        GTEST_SKIP() << "needs Xvfb, xdotool and xprop";
    // Created before the game, so it is destroyed after it and the game's display outlasts the
    // game.
    const support::VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    const fs::path current = base / "current", dataHome = base / "data";
    fs::create_directories(current);
    const std::string program = (prefix / "bin/cerebrix").string();
    // The folder and the variables are changed in the child and leave the test process alone.
    // execl returns only if the program could not be started.
    support::Child game([&] {
        if (chdir(current.c_str()) != 0) return;
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        execl(program.c_str(), "cerebrix", "--home", static_cast<char*>(nullptr));
    });
    const std::string found =
        display.Run("xdotool search --sync --onlyvisible --name '^Cerebrix$'");
    // Takes the first number in the answer, even if several windows are listed. An empty answer
    // becomes 0, which the next line refuses.
    const std::string window = std::to_string(std::strtoul(found.c_str(), nullptr, 10));
    ASSERT_NE(window, "0");
    // A dock pairs the window with the menu entry by its class, the desktop id.
    EXPECT_EQ(display.Run("xprop -id " + window + " WM_CLASS"),
              "WM_CLASS(STRING) = \"" CEREBRIX_APP_ID "\", \"" CEREBRIX_APP_ID "\"\n");
    // Coordinates are relative to the window, so they are the same as in the scripts, wherever the
    // window stands. The pauses give the program time to see the pointer before the click and to
    // act on it after.
    auto click = [&](int x, int y) {
        display.Run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                    std::to_string(y) + " sleep 0.1 click 1 sleep 0.3");
    };
    // No script drives the program here, so the waits are real time for the menu and then the game
    // to appear.
    std::this_thread::sleep_for(500ms);
    click(320, 150);  // "New playing"
    std::this_thread::sleep_for(800ms);
    click(279, 178);                              // the first cell of the 10 x 10 field
    display.Run("xdotool key Escape sleep 0.8");  // leaves the game: the autosave is written
    display.Run("xdotool key Escape");            // quits from the main menu
    // Waiting for the end comes before the look at the files, so nothing is still being written
    // when they are counted.
    EXPECT_EQ(game.WaitFor(10s), 0);

    const fs::path data = dataHome / "cerebrix";
    EXPECT_TRUE(fs::is_regular_file(data / "DEFAULT.CFG"));
    int autosaves = 0;
    // Listing a folder that does not exist would throw. With this check the count stays 0 and the
    // expectation below fails instead.
    if (fs::is_directory(data))
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().extension() == ".asv") ++autosaves;
    EXPECT_EQ(autosaves, 1);
    // The program was started in this folder, so a file written to the current directory instead
    // of the data folder would show up here.
    EXPECT_TRUE(fs::is_empty(current));
    // The first start with --home brought the installed maps in.
    for (const std::string& map : StarterMaps())
        EXPECT_EQ(ReadText(data / map), ReadText(prefix / "share/cerebrix/maps" / map)) << map;
}

}  // namespace
