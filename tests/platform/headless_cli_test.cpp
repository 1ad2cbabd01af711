// The cerebrix-headless command line: arguments, script errors, shots, exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class HeadlessCli : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(CEREBRIX_BINARY_DIR) / "test-output" / "cli" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    // Runs the program in the test's folder; returns the exit status, keeps both outputs.
    int Run(const std::string& env, const std::string& args) {
        const std::string command = "cd '" + dir_.string() + "' && " + env + " '" +
                                    CEREBRIX_BINARY_DIR + "/cerebrix-headless' " + args +
                                    " </dev/null >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
        stdout_ = ReadFile("stdout.txt");
        stderr_ = ReadFile("stderr.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string ReadFile(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    std::string stdout_, stderr_;
};

TEST_F(HeadlessCli, BadArgumentsAndScriptsStopWithStatus2AndSayWhy) {
    WriteFile("bad.txt", "# demo\n\nmove 10 10\nclick 1\n");
    struct Case {
        std::string env, args, says;
    };
    const Case cases[] = {
        {"", "--bogus", "unknown option --bogus"},
        {"", "--script", "--script needs a value"},
        {"", "--time '2003-02-30 12:00:00'", "--time"},
        {"", "--time '2003-02-01 12:00'", "--time"},
        {"", "--time '2003-02-01 12:00:+5'", "--time"},
        {"", "--time '2003-02-01  2:00:05'", "--time"},
        {"", "--time '2003-02-01T12:00:05'", "--time"},
        {"", "--script missing.txt", "cannot read script missing.txt"},
        {"", "--script bad.txt", "script line 4"},
        {"CEREBRIX_ADAPTER=cga", "", "CEREBRIX_ADAPTER"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.env, c.args), 2) << c.args;
        EXPECT_NE(stderr_.find(c.says), std::string::npos) << c.args << ": " << stderr_;
    }
}

TEST_F(HeadlessCli, ScriptRunsTheProgramWritesShotsAndEndsWithQuit) {
    WriteFile("demo.txt", "wait 1000\nshot menu.png\n");
    EXPECT_EQ(Run("", "--script demo.txt --shots pictures/new --time '2010-05-06 07:08:09' --"), 0)
        << stderr_;
    std::ifstream png(dir_ / "pictures" / "new" / "menu.png", std::ios::binary);
    ASSERT_TRUE(png);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[1], 'P');
    // Width and height of the default mode in the IHDR chunk.
    EXPECT_EQ((header[18] << 8) | header[19], 640);
    EXPECT_EQ((header[22] << 8) | header[23], 480);

    // Arguments after -- are the program's own: -800 asks for 800 x 600.
    EXPECT_EQ(Run("", "--script demo.txt -- -800"), 0) << stderr_;
    std::ifstream large(dir_ / "menu.png", std::ios::binary);
    ASSERT_TRUE(large);
    large.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ((header[18] << 8) | header[19], 800);
    EXPECT_EQ((header[22] << 8) | header[23], 600);
}

// --help, --version and --home are the program's own, so they need no "--" before them.
TEST_F(HeadlessCli, ProgramsLongOptionsPassWithoutTheSeparator) {
    struct Case {
        std::string env, args, says;
    };
    // A bad adapter does not keep the help from being printed, as in the window program.
    const Case cases[] = {
        {"", "--help", "Usage: cerebrix-headless"},
        {"", "--help", "Usage: cerebrix "},
        {"", "--help", "Script commands:"},
        {"CEREBRIX_ADAPTER=cga", "--help", "Usage: cerebrix "},
        {"", "--version", "cerebrix "},
        {"", "--time '2010-05-06 07:08:09' --version", "cerebrix "},
        {"", "-- --version", "cerebrix "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.env, c.args), 0) << c.args << ": " << stderr_;
        EXPECT_NE(stdout_.find(c.says), std::string::npos) << c.args << ": " << stdout_;
    }
    EXPECT_EQ(stdout_.find("cerebrix-headless"), std::string::npos) << "--version prints one line";

    // --home before the headless options: the program runs in its data folder.
    WriteFile("demo.txt", "wait 100\nclick 320 150\nwait 100\n");
    EXPECT_EQ(Run("XDG_DATA_HOME=\"$PWD/data\"", "--home --script demo.txt"), 0) << stderr_;
    EXPECT_TRUE(fs::exists(dir_ / "data" / "cerebrix" / "DEFAULT.CFG"));
    EXPECT_FALSE(fs::exists(dir_ / "DEFAULT.CFG"));
}

// The shots folder is the one named where the run started, also when the program then works
// in the data folder of --home.
TEST_F(HeadlessCli, ShotsStayInTheFolderNamedAtTheStart) {
    WriteFile("demo.txt", "wait 100\nshot menu.png\n");
    const std::string home = "XDG_DATA_HOME=\"$PWD/data\"";
    EXPECT_EQ(Run(home, "--script demo.txt --shots out -- --home"), 0) << stderr_;
    EXPECT_TRUE(fs::exists(dir_ / "out" / "menu.png"));
    EXPECT_EQ(Run(home, "--script demo.txt -- --home"), 0) << stderr_;
    EXPECT_TRUE(fs::exists(dir_ / "menu.png"));
    EXPECT_FALSE(fs::exists(dir_ / "data" / "cerebrix" / "menu.png"));
    EXPECT_EQ(stderr_, "");
}

TEST_F(HeadlessCli, NoMouseDriverEndsTheProgramWithStatus1) {
    EXPECT_EQ(Run("CEREBRIX_NO_MOUSE=1", "--script /dev/null"), 1) << stderr_;
}

}  // namespace
