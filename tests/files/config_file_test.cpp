// The configuration file: every earlier layout, the format test, limits and the round trip.
#include "files/config_file.h"

#include <sys/stat.h>

#include "files/error_log.h"
#include "files/replacing_file.h"
#include "files_test_env.h"

namespace {

using files_test::AppendText;
using files_test::AppendWord;
using files_test::Bytes;
using files_test::Exists;
using files_test::ReadBytes;
using files_test::WriteBytes;

// Drives LoadConfig and SaveConfig with byte files built by hand and checks what lands in the
// global gameSettings. ConfigBytes and NameAndSize assemble the bytes in stored order: version
// line, option word, colour words, then the name and the size. A test writes such a file into its
// own folder, loads it and compares the settings, and some also look for the error log. Loading
// leaves fields it did not read as they were, so the loops that expect defaults reset gameSettings
// before each pass.
class ConfigFileTest : public files_test::FileTest {};

// A file of `version` holding the option word and `colors`, then `rest`.
Bytes ConfigBytes(const std::string& version, uint16_t options, const std::vector<int16_t>& colors,
                  const Bytes& rest = {}) {
    Bytes bytes;
    AppendText(bytes, version + "\n");
    // The cast only changes the type AppendWord takes; the sixteen bits reach the file unchanged,
    // low byte first.
    AppendWord(bytes, static_cast<int16_t>(options));
    for (int16_t c : colors) AppendWord(bytes, c);
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// Builds the tail that follows the colours: a length word, the name without a terminator, then
// three size words. The length is taken from the name itself, so a test that needs a wrong length
// has to append its words by hand.
Bytes NameAndSize(const std::string& name, int16_t columns, int16_t rows, int16_t percent) {
    Bytes bytes;
    AppendWord(bytes, static_cast<int16_t>(name.size()));
    AppendText(bytes, name);
    AppendWord(bytes, columns);
    AppendWord(bytes, rows);
    AppendWord(bytes, percent);
    return bytes;
}

// Bits 0 to 10, the eleven option bits that a 0.55 file stores.
constexpr uint16_t kAllOptions = 0x07FF;

// The first differing byte decides, not the numeric value or the length: in "0.6" against "0.55"
// the '6' beats the '5'. When no byte differs before the first string ends, it passes, which is
// why the empty string does too.
TEST_F(ConfigFileTest, VersionComparison) {
    EXPECT_TRUE(VersionAtLeast("0.55", "0.52"));
    EXPECT_TRUE(VersionAtLeast("0.55", "0.55"));
    EXPECT_FALSE(VersionAtLeast("0.53", "0.54"));
    EXPECT_TRUE(VersionAtLeast("0.6", "0.55"));
    EXPECT_TRUE(VersionAtLeast("0.5", "0.52"));  // a prefix counts
    EXPECT_TRUE(VersionAtLeast("", "0.52"));
    EXPECT_FALSE(VersionAtLeast("0.49", "0.52"));
    EXPECT_TRUE(VersionAtLeast("1.00", "0.55"));
    // 0xB0 is 176 and beats '5', which is 53; read as a signed char it would be -80 and lose.
    EXPECT_TRUE(VersionAtLeast("0.\xB0", "0.55"));  // bytes are unsigned
}

TEST_F(ConfigFileTest, EachVersionFillsOnlyWhatItStored) {
    GameSettings defaults;
    struct Case {
        const char* version;
        int options;  // highest option bit stored
        int colors;   // colour slots stored
        bool name, size;
    };
    const Case cases[] = {
        {"0.51", 5, 3, false, false}, {"0.52", 7, 5, false, false}, {"0.53", 8, 6, false, false},
        {"0.54", 9, 8, true, false},  {"0.55", 10, 8, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // The record is global, so without this reset a value loaded from the previous version
        // would pass for a default.
        gameSettings = GameSettings{};
        std::vector<int16_t> colors;
        for (int slot = 0; slot < c.colors; ++slot)
            colors.push_back(static_cast<int16_t>(200 + slot));
        Bytes rest;
        if (c.name) rest = NameAndSize("abcdefgh.asv", 12, 7, 40);
        // 0.54 stores a name but no size, so the tail is cut after the length word and the twelve
        // characters of the name.
        if (c.name && !c.size) rest.resize(2 + 12);
        // Every bit set, so a stored option flips its default where the default is 0 and
        // keeps it at 1 where it is 1; an unstored one keeps its default.
        WriteBytes("DEFAULT.CFG", ConfigBytes(c.version, kAllOptions, colors, rest));
        ASSERT_TRUE(LoadConfig("DEFAULT.CFG"));
        for (int bit = 0; bit < kOptionCount; ++bit) {
            // The file has every bit set, so a stored option must read 1. For 0.51 that covers
            // bits 0 to 5, and bits 6 to 10 must still equal the untouched defaults.
            const uint8_t expected = bit <= c.options ? 1 : Option(defaults, bit);
            EXPECT_EQ(Option(gameSettings, bit), expected) << "bit " << bit;
        }
        for (int slot = 0; slot < kColorSlotCount; ++slot) {
            const int16_t expected =
                slot < c.colors ? static_cast<int16_t>(200 + slot) : ColorSlot(defaults, slot);
            EXPECT_EQ(ColorSlot(gameSettings, slot), expected) << "slot " << slot;
        }
        // useEnglish read from 0.52 on turns the language to English.
        EXPECT_EQ(gameSettings.russian, c.options >= 6 ? 0 : 1);
        EXPECT_EQ(gameSettings.autosaveNameStored, c.name ? 1 : 0);
        EXPECT_EQ(gameSettings.autosaveFileName, c.name ? "abcdefgh.asv" : "");
        EXPECT_EQ(gameSettings.defaultColumns, c.size ? 12 : 10);
        EXPECT_EQ(gameSettings.defaultRows, c.size ? 7 : 10);
        EXPECT_EQ(gameSettings.defaultPercent, c.size ? 40 : 65);
    }
    // All five layouts pass the format test, so no pass may have left a log behind.
    EXPECT_FALSE(Exists(kErrorLogName));
}

TEST_F(ConfigFileTest, OptionBitsClearedInTheFileClearTheSettings) {
    WriteBytes("c.cfg",
               ConfigBytes("0.55", 0, {1, 2, 3, 4, 5, 6, 7, 8}, NameAndSize("", 5, 5, 50)));
    ASSERT_TRUE(LoadConfig("c.cfg"));
    for (int bit = 0; bit < kOptionCount; ++bit) EXPECT_EQ(Option(gameSettings, bit), 0) << bit;
    EXPECT_EQ(gameSettings.russian, 1);
    // An empty stored name names no file: the game would never be autosaved, so a fresh name
    // is made.
    EXPECT_EQ(gameSettings.autosaveFileName, "");
    EXPECT_EQ(gameSettings.autosaveNameStored, 0);
}

TEST_F(ConfigFileTest, StoredSizesOutsideTheLimitsReadAsDefaults) {
    // Each value is judged by itself: in the third row -5 and 0 fall back to 10 and 65 while 300
    // rows are kept. The smallest values seen to pass are 2 for a side and 1 for percent.
    const int16_t cases[][6] = {
        // columns, rows, percent stored -> read
        {1, 0, 100, 10, 10, 65},
        {2, 2, 1, 2, 2, 1},
        {-5, 300, 0, 10, 300, 65},
        {40, 40, 99, 40, 40, 99},
    };
    for (const auto& c : cases) {
        gameSettings = GameSettings{};
        WriteBytes("c.cfg", ConfigBytes("0.55", 0, {0, 0, 0, 0, 0, 0, 0, 0},
                                        NameAndSize("a.asv", c[0], c[1], c[2])));
        ASSERT_TRUE(LoadConfig("c.cfg"));
        EXPECT_EQ(gameSettings.defaultColumns, c[3]);
        EXPECT_EQ(gameSettings.defaultRows, c[4]);
        EXPECT_EQ(gameSettings.defaultPercent, c[5]);
    }
}

TEST_F(ConfigFileTest, LongStoredNameIsCutAndTheSizeStillReadInPlace) {
    // The stored length word says 300, more than the 255 characters that are kept. The loader must
    // still step over all 300 bytes; stopping after 255 would take two of the remaining letters,
    // 0x7171 or 29041, for the columns.
    const std::string name(300, 'q');
    WriteBytes("c.cfg",
               ConfigBytes("0.55", 0, {0, 0, 0, 0, 0, 0, 0, 0}, NameAndSize(name, 15, 16, 30)));
    ASSERT_TRUE(LoadConfig("c.cfg"));
    EXPECT_EQ(gameSettings.autosaveFileName, std::string(255, 'q'));
    EXPECT_EQ(gameSettings.defaultColumns, 15);
    EXPECT_EQ(gameSettings.defaultRows, 16);
    EXPECT_EQ(gameSettings.defaultPercent, 30);

    Bytes negative = ConfigBytes("0.55", 0, {0, 0, 0, 0, 0, 0, 0, 0});
    // A negative length takes no name and skips no bytes, so the word right behind it, 11, is
    // already the columns.
    AppendWord(negative, -3);
    AppendWord(negative, 11);
    AppendWord(negative, 12);
    AppendWord(negative, 13);
    gameSettings = GameSettings{};
    // A name set beforehand shows that the loader leaves the field alone here and does not empty
    // it.
    gameSettings.autosaveFileName = "old.asv";
    WriteBytes("c.cfg", negative);
    ASSERT_TRUE(LoadConfig("c.cfg"));
    EXPECT_EQ(gameSettings.autosaveFileName, "old.asv");
    EXPECT_EQ(gameSettings.autosaveNameStored, 0);
    EXPECT_EQ(gameSettings.defaultColumns, 11);
    EXPECT_EQ(gameSettings.defaultPercent, 13);
}

TEST_F(ConfigFileTest, StoredAutosaveNameThatIsNoPlainFileNameIsNotTaken) {
    // Outside the folder, no name at all, or one of the program's own files (in any case).
    for (const std::string name :
         {"../x", "/abs/x", "sub/x.asv", "..", ".", "a\\b.asv", "a\nb.asv", "", "C.CFG", "abp.req",
          "ZYP.SET", "Password.Xxx", "ERROR.log"}) {
        gameSettings = GameSettings{};
        // The file being loaded is c.cfg, which is what makes "C.CFG" in the list one of the
        // program's own names.
        WriteBytes("c.cfg",
                   ConfigBytes("0.55", 0, {0, 0, 0, 0, 0, 0, 0, 0}, NameAndSize(name, 7, 8, 9)));
        ASSERT_TRUE(LoadConfig("c.cfg"));
        EXPECT_EQ(gameSettings.autosaveFileName, "") << name;
        EXPECT_EQ(gameSettings.autosaveNameStored, 0) << name;
        // Refusing the name must not disturb the reading position: the size behind it is still
        // taken.
        EXPECT_EQ(gameSettings.defaultRows, 8) << name;
    }
    // The configuration in use named by another path (-c with a folder) is the same file.
    WriteBytes("game.cfg",
               ConfigBytes("0.55", 0, {0, 0, 0, 0, 0, 0, 0, 0}, NameAndSize("game.cfg", 7, 8, 9)));
    gameSettings = GameSettings{};
    ASSERT_TRUE(LoadConfig((std::filesystem::current_path() / "game.cfg").string()));
    EXPECT_EQ(gameSettings.autosaveNameStored, 0);
    WriteBytes("game.cfg",
               ConfigBytes("0.55", 0, {0, 0, 0, 0, 0, 0, 0, 0}, NameAndSize("game.cfg", 7, 8, 9)));
    ASSERT_TRUE(LoadConfig("././game.cfg"));
    EXPECT_EQ(gameSettings.autosaveNameStored, 0);
    // Another configuration's name is a file like any other.
    for (const std::string name :
         {"..x.asv", ".hidden", "\x80\xA8\xE0.asv", "c.cfg.asv", "DEFAULT.CFG"}) {
        // The settings are not reset in this loop, so each accepted name has to replace the one
        // loaded before it.
        WriteBytes("c.cfg",
                   ConfigBytes("0.55", 0, {0, 0, 0, 0, 0, 0, 0, 0}, NameAndSize(name, 7, 8, 9)));
        ASSERT_TRUE(LoadConfig("c.cfg"));
        EXPECT_EQ(gameSettings.autosaveFileName, name);
        EXPECT_EQ(gameSettings.autosaveNameStored, 1);
    }
}

TEST_F(ConfigFileTest, FileEndingEarlyKeepsWhatItDoesNotHold) {
    const Bytes full =
        ConfigBytes("0.55", 0, {1, 2, 3, 4, 5, 6, 7, 8}, NameAndSize("zz.asv", 5, 6, 7));
    // The file is cut at each length from 0 to one byte short of whole. Even the empty file counts
    // as read, because the result does not report whether the file was complete.
    for (std::size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        gameSettings = GameSettings{};
        gameSettings.autosaveFileName = "keep.asv";
        WriteBytes("c.cfg", Bytes(full.begin(), full.begin() + static_cast<long>(length)));
        EXPECT_TRUE(LoadConfig("c.cfg"));
        // The version line takes 5 bytes and the option word 2, so the options are whole from byte
        // 7. The first colour ends at 9 and the eighth at 7 + 16 = 23.
        const bool optionsRead = length >= 7;
        EXPECT_EQ(gameSettings.indicateMoves, optionsRead ? 0 : 1);
        EXPECT_EQ(gameSettings.colorHighlight, length >= 9 ? 1 : 15);
        EXPECT_EQ(gameSettings.colorMainMenuHilite, length >= 23 ? 8 : 28);
        // The length word ends at 25 and the six characters of "zz.asv" at 31. A name that is only
        // partly there is not taken, so "keep.asv" stays.
        const bool nameRead = length >= 31;
        EXPECT_EQ(gameSettings.autosaveFileName, nameRead ? "zz.asv" : "keep.asv");
        EXPECT_EQ(gameSettings.autosaveNameStored, nameRead ? 1 : 0);
        EXPECT_EQ(gameSettings.defaultColumns, length >= 33 ? 5 : 10);
        EXPECT_EQ(gameSettings.defaultRows, length >= 35 ? 6 : 10);
        // The percent word ends at byte 37, the full size, and the longest cut holds 36, so the
        // default stands in every pass.
        EXPECT_EQ(gameSettings.defaultPercent, 65);
    }
}

TEST_F(ConfigFileTest, FormatFailureIsLoggedAndTheFileStillRead) {
    Bytes bytes;
    // The comma breaks the format test, yet the option word and the three colours behind it must
    // still arrive; the third colour is the 9 expected in colorEmptyField.
    AppendText(bytes, "1,23\n");
    AppendWord(bytes, 0);
    for (int16_t c : {7, 8, 9}) AppendWord(bytes, c);
    WriteBytes("bad.cfg", bytes);
    gameSettings.configFileName = "bad.cfg";
    EXPECT_TRUE(LoadConfig("bad.cfg"));
    EXPECT_EQ(gameSettings.indicateMoves, 0);
    EXPECT_EQ(gameSettings.colorEmptyField, 9);
    const Bytes log = ReadBytes(kErrorLogName);
    const std::string text(log.begin(), log.end());
    // The comparison stops at the dashed line, so the date and machine details that follow do not
    // matter here.
    EXPECT_NE(
        text.find("\r\nThe ERROR:\r\n Configuration file\r\n bad.cfg\r\n has incorrect format.\r\n"
                  " ver_buf==1,23\n\r\n i==5\r\n ferror(in)==0\r\n--------------------\r\n"),
        std::string::npos)
        << text;
}

TEST_F(ConfigFileTest, FormatTestCases) {
    struct Case {
        std::string head;
        bool passes;
    };
    // Length alone does not decide: "0.\n" passes with three bytes while "0.6\n" fails with four.
    // "0.555" fails although it has five bytes, as no line end is among them.
    const Case cases[] = {
        {"0.55\n", true}, {"0.51\n", true},  {"9.09\n", true}, {"0.6\n", false},
        {"0.555", false}, {"0,55\n", false}, {"", false},      {"0.\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        // The log's existence is the verdict read below, so one left by an earlier case would make
        // a passing head look refused.
        std::filesystem::remove(kErrorLogName);
        Bytes bytes;
        AppendText(bytes, c.head);
        WriteBytes("t.cfg", bytes);
        LoadConfig("t.cfg");
        EXPECT_EQ(Exists(kErrorLogName), !c.passes);
    }
}

TEST_F(ConfigFileTest, MissingFileChangesNothing) {
    // A value set by hand shows that a failed load neither fills the record nor resets it.
    gameSettings.colorNumbers = 3;
    EXPECT_FALSE(LoadConfig("none.cfg"));
    EXPECT_FALSE(LoadConfig(""));
    // Only a regular file is read: a FIFO would block for ever, a folder is no configuration.
    ASSERT_EQ(mkfifo("fifo.cfg", 0600), 0);
    std::filesystem::create_directory("folder.cfg");
    EXPECT_FALSE(LoadConfig("fifo.cfg"));
    EXPECT_FALSE(LoadConfig("folder.cfg"));
    EXPECT_EQ(gameSettings.colorNumbers, 3);
    EXPECT_FALSE(Exists(kErrorLogName));
}

TEST_F(ConfigFileTest, SaveWritesTheCurrentLayoutAndLoadsBackEverySetting) {
    int expectedWord = 0;
    for (int bit = 0; bit < kOptionCount; ++bit) {
        // Bits 0, 3, 6 and 9 are cleared and the other seven set, which makes the expected word
        // 0x05B6. The mixed pattern would show options stored in the wrong order, which a word of
        // equal bits could not.
        Option(gameSettings, bit) = (bit % 3 == 0) ? 0 : 1;
        if (bit % 3 != 0) expectedWord |= 1 << bit;
    }
    for (int slot = 0; slot < kColorSlotCount; ++slot)
        ColorSlot(gameSettings, slot) = static_cast<int16_t>(100 + 17 * slot);
    gameSettings.autosaveFileName = "qwertyui.asv";
    gameSettings.defaultColumns = 17;
    gameSettings.defaultRows = 3;
    gameSettings.defaultPercent = 12;
    ASSERT_TRUE(SaveConfig("out.cfg"));
    EXPECT_EQ(gameSettings.autosaveNameStored, 1);

    const Bytes bytes = ReadBytes("out.cfg");
    // 31 is what surrounds the name: 5 for the version line, 2 for the options, 16 for eight
    // colours, 2 for the name length and 6 for the size. The name adds 12.
    ASSERT_EQ(bytes.size(), 31u + 12u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "0.55\n");
    EXPECT_EQ(bytes[5] | (bytes[6] << 8), expectedWord);
    // Saving goes through a replacement file, and none may be left beside the finished one.
    EXPECT_EQ(files_test::FolderNames(), std::vector<std::string>{"out.cfg"});

    // Loading writes into the same global record, so the saved values are copied before it is
    // reset.
    GameSettings saved = gameSettings;
    gameSettings = GameSettings{};
    ASSERT_TRUE(LoadConfig("out.cfg"));
    for (int bit = 0; bit < kOptionCount; ++bit) {
        EXPECT_EQ(Option(gameSettings, bit), Option(saved, bit)) << bit;
    }
    for (int slot = 0; slot < kColorSlotCount; ++slot) {
        EXPECT_EQ(ColorSlot(gameSettings, slot), ColorSlot(saved, slot));
    }
    EXPECT_EQ(gameSettings.autosaveFileName, "qwertyui.asv");
    EXPECT_EQ(gameSettings.defaultColumns, 17);
    EXPECT_EQ(gameSettings.defaultRows, 3);
    EXPECT_EQ(gameSettings.defaultPercent, 12);
}

TEST_F(ConfigFileTest, LanguageOfTheRunIsNotStored) {
    // The main menu flips the language for this run only; the file keeps useEnglish.
    for (uint8_t useEnglish : {0, 1}) {
        SCOPED_TRACE(int(useEnglish));
        gameSettings = GameSettings{};
        gameSettings.useEnglish = useEnglish;
        // The run's language is set against the stored option: with useEnglish 1 the run is in
        // Russian. After the round trip russian must follow useEnglish again, so 1 comes back as
        // 0.
        gameSettings.russian = useEnglish;
        ASSERT_TRUE(SaveConfig("lang.cfg"));
        gameSettings = GameSettings{};
        ASSERT_TRUE(LoadConfig("lang.cfg"));
        EXPECT_EQ(gameSettings.useEnglish, useEnglish);
        EXPECT_EQ(gameSettings.russian, useEnglish ? 0 : 1);
    }
}

TEST_F(ConfigFileTest, FailedSaveLeavesTheOldFile) {
    gameSettings.autosaveFileName = "a.asv";
    ASSERT_TRUE(SaveConfig("keep.cfg"));
    const Bytes before = ReadBytes("keep.cfg");
    InjectReplaceFailure(ReplaceStep::Flush);
    // A successful save sets this flag to 1, so it is cleared to prove that a failed one leaves it
    // alone. The changed column count below makes the new contents differ from the old file.
    gameSettings.autosaveNameStored = 0;
    gameSettings.defaultColumns = 4;
    EXPECT_FALSE(SaveConfig("keep.cfg"));
    EXPECT_EQ(ReadBytes("keep.cfg"), before);
    EXPECT_EQ(gameSettings.autosaveNameStored, 0);
    EXPECT_FALSE(SaveConfig("no/such/folder.cfg"));
}

TEST_F(ConfigFileTest, AutosaveNameIsEightLettersFromTheClock) {
    MakeAutosaveName();
    const std::string first = gameSettings.autosaveFileName;
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first.substr(8), ".asv");
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(first[i] >= 'a' && first[i] <= 'z') << first;
    MakeAutosaveName();
    EXPECT_EQ(gameSettings.autosaveFileName, first);  // same second
    // The headless clock is moved on by one second, the smallest step expected to change the name.
    platform::DelayMs(1000);
    MakeAutosaveName();
    EXPECT_NE(gameSettings.autosaveFileName, first);
}

}  // namespace
