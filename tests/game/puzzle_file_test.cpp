// Map, saved-game and autosave files: round trips, the text rule, the load results, the tables.
#include "puzzle/puzzle_file.h"

#include <stdio.h>
#include <sys/stat.h>

#include <cstring>

#include "files/files_test_env.h"
#include "files/replacing_file.h"
#include "game/field_loading.h"
#include "graphics/graph.h"
#include "puzzle/cell_codes.h"
#include "puzzle/puzzle_field.h"

namespace {

using files_test::Bytes;
using files_test::ReadBytes;
using files_test::WriteBytes;

// Saves and loads puzzle fields and compares the outcome with copies taken beforehand, then feeds
// the loaders byte sequences built by hand to pin down the format and the failure results. The
// field, the settings and the screen size are globals, so the fixture empties the field and sets a
// known screen before a test builds its own field with MakeField. Hand-built files follow the
// layout of the savers: tag, version and counts, then cells column by column, then for a saved
// game the marks and two counters. A cell's stored byte depends on its index within its section as
// well as on its value.
class PuzzleFileTest : public files_test::FileTest {
  protected:
    // The 640 x 480 screen is part of the expectations below: it admits 20 columns and 20 rows,
    // while 21 of either is too big.
    void SetUp() override {
        FileTest::SetUp();
        DiscardField();
        editorMode = 0;
        SetScreen(640, 480);
    }
    void TearDown() override {
        DiscardField();
        FileTest::TearDown();
    }
    // Changes just the size fields, without opening a screen. That is enough for the loaders,
    // whose size limit follows these two values.
    static void SetScreen(int width, int height) {
        graphState.screenWidth = static_cast<int16_t>(width);
        graphState.screenHeight = static_cast<int16_t>(height);
    }
    // A field whose cells take every solution and mark value.
    static void MakeField(int columns, int rows) {
        gameSettings.columns = static_cast<int16_t>(columns);
        gameSettings.rows = static_cast<int16_t>(rows);
        CreateField(columns, rows, false);
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                // The pattern is uneven in both directions, so swapped axes or shifted cells show
                // up in a comparison: (1, 1) gives 10 % 5 = 0 and is black, (1, 0) gives 7 % 5 = 2
                // and is white.
                puzzleField.solution[c][r] = (c * 7 + r * 3) % 5 < 2 ? 1 : 0;
                puzzleField.marks[c][r] = static_cast<CellMark>((c + 2 * r) % 3);
            }
        }
    }
};

// A file header: tag, version characters, counts.
Bytes Header(const char* tag, char major, char minor, int columns, int rows) {
    // Each count goes in as one raw byte. A count of 10 would need the CR LF pair that the savers
    // write, so callers here use other sizes.
    return {static_cast<uint8_t>(tag[0]),  static_cast<uint8_t>(tag[1]),
            static_cast<uint8_t>(major),   static_cast<uint8_t>(minor),
            static_cast<uint8_t>(columns), static_cast<uint8_t>(rows)};
}

// Cells of one section stored with the first code of each group.
void AppendCells(Bytes& bytes, const std::vector<int>& groups) {
    // The index k restarts at 0 for each call, as it does for each section of a file. Solution and
    // marks must therefore be appended in separate calls.
    for (std::size_t k = 0; k < groups.size(); ++k) {
        bytes.push_back(cell_codes::Stored(cell_codes::kCodes[groups[k]][0], static_cast<int>(k)));
    }
}

// Cells are stored without the CR LF treatment that a count of 10 gets. A cell byte of 0x0A right
// after a row count of 13 (0x0D) would read as that pair, so no key may produce one.
TEST(CellCodes, NoStoredByteIsALineEndOrEndMarkAndEachReadsBackToOneGroup) {
    for (int k = 0; k < static_cast<int>(cell_codes::kKeys.size()); ++k) {
        // A fresh table for each key, since the same byte may stand for different groups under
        // different keys.
        std::vector<int> groupOfByte(256, cell_codes::kNoGroup);
        for (int group = 0; group < cell_codes::kGroupCount; ++group) {
            for (uint8_t code : cell_codes::kCodes[group]) {
                const uint8_t stored = cell_codes::Stored(code, k);
                EXPECT_NE(stored, 0x0A);
                EXPECT_NE(stored, 0x0D);
                EXPECT_NE(stored, 0x1A);
                // Two codes of one group may share a stored byte, but two groups may not, or
                // GroupOf could not tell them apart.
                EXPECT_TRUE(groupOfByte[stored] == cell_codes::kNoGroup ||
                            groupOfByte[stored] == group)
                    << "key " << k << " byte " << int(stored);
                groupOfByte[stored] = group;
                EXPECT_EQ(cell_codes::GroupOf(stored, k), group);
            }
        }
    }
}

TEST_F(PuzzleFileTest, SavedGameRoundTripsEveryCellAndTheCounters) {
    // 13, 10 and 26 are the byte values CR, LF and the end mark, which the text rule could damage;
    // -2 checks that the sign survives the two-byte word.
    for (int16_t counter : {13, 26, 10, 0, -2}) {
        SCOPED_TRACE(counter);
        MakeField(20, 20);
        puzzleField.moveCount = counter;
        puzzleField.wrongCount = 26;
        // These are full copies, so they outlive DiscardField and can be compared with what the
        // load brings back.
        const auto solution = puzzleField.solution;
        const auto marks = puzzleField.marks;
        ASSERT_TRUE(SaveGame("g.sav"));
        // Six header bytes, 400 solution cells, 400 marks and two words. The size is the same for
        // a counter of 10, so counters are not expanded as header counts are.
        EXPECT_EQ(ReadBytes("g.sav").size(), 6u + 2u * 400u + 4u);
        DiscardField();
        // A wrong size in the settings shows that the load takes 20 x 20 from the file and writes
        // it back to the settings.
        gameSettings.columns = gameSettings.rows = 5;
        ASSERT_EQ(LoadGame("g.sav"), LoadOk);
        EXPECT_EQ(puzzleField.solution, solution);
        EXPECT_EQ(puzzleField.marks, marks);
        EXPECT_EQ(puzzleField.moveCount, counter);
        EXPECT_EQ(puzzleField.wrongCount, 26);
        EXPECT_EQ(gameSettings.columns, 20);
        EXPECT_EQ(gameSettings.rows, 20);
    }
    // Five saves over the same name leave one file, with no temporary file beside it.
    EXPECT_EQ(files_test::FolderNames(), std::vector<std::string>{"g.sav"});
}

TEST_F(PuzzleFileTest, MapStoresTenAsCrLfAndLoadsAsAFreshGame) {
    MakeField(10, 13);
    const auto solution = puzzleField.solution;
    ASSERT_TRUE(SaveMap("m.map"));
    const Bytes bytes = ReadBytes("m.map");
    // The header takes 7 bytes because the column count 10 becomes two. One section of 10 * 13 =
    // 130 cells follows: a map holds neither marks nor counters.
    ASSERT_EQ(bytes.size(), 7u + 130u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 7), (Bytes{'C', 'B', '0', '5', 0x0D, 0x0A, 13}));
    DiscardField();
    ASSERT_EQ(LoadMap("m.map"), LoadOk);
    EXPECT_EQ(puzzleField.columnCount, 10);
    EXPECT_EQ(puzzleField.rowCount, 13);
    EXPECT_EQ(puzzleField.solution, solution);
    for (const auto& column : puzzleField.marks) {
        for (CellMark mark : column) EXPECT_EQ(mark, MarkNone);
    }

    // Thirteen columns and ten rows: a lone CR stays a byte of its own.
    MakeField(13, 10);
    ASSERT_TRUE(SaveMap("m.map"));
    const Bytes again = ReadBytes("m.map");
    // The first CR is followed by another CR, so it is the count 13; the second is followed by LF,
    // so the pair is the count 10. A reader must look one byte ahead to decide.
    EXPECT_EQ(Bytes(again.begin() + 4, again.begin() + 7), (Bytes{0x0D, 0x0D, 0x0A}));
    ASSERT_EQ(LoadMap("m.map"), LoadOk);
    EXPECT_EQ(puzzleField.columnCount, 13);
    EXPECT_EQ(puzzleField.rowCount, 10);
}

TEST_F(PuzzleFileTest, WritingTwiceInDifferentSecondsDiffersButLoadsTheSame) {
    MakeField(8, 8);
    const auto solution = puzzleField.solution;
    const auto marks = puzzleField.marks;
    ASSERT_TRUE(SaveGame("a.sav"));
    // A full second guarantees that the clock shows another second at the second save. The bytes
    // may then differ because a group has several codes, and the loader must bring them all back
    // to the same cell values.
    platform::DelayMs(1000);
    ASSERT_TRUE(SaveGame("b.sav"));
    EXPECT_NE(ReadBytes("a.sav"), ReadBytes("b.sav"));
    for (const char* name : {"a.sav", "b.sav"}) {
        ASSERT_EQ(LoadGame(name), LoadOk);
        EXPECT_EQ(puzzleField.solution, solution);
        EXPECT_EQ(puzzleField.marks, marks);
    }
}

TEST_F(PuzzleFileTest, OldTagAndOlderVersionLoadLikeCurrentFiles) {
    Bytes bytes = Header("QJ", '0', '4', 2, 2);
    AppendCells(bytes, {1, 0, 0, 1});
    // In the marks, group 1 is black, 2 is unmarked and 0 is white. Read column by column, {1, 2,
    // 0, 0} makes column 0 black then unmarked and column 1 white twice.
    AppendCells(bytes, {1, 2, 0, 0});
    files_test::AppendWord(bytes, 13);
    files_test::AppendWord(bytes, 26);
    WriteBytes("qj.sav", bytes);
    ASSERT_EQ(LoadGame("qj.sav"), LoadOk);
    EXPECT_EQ(puzzleField.solution, (std::vector<std::vector<uint8_t>>{{1, 0}, {0, 1}}));
    EXPECT_EQ(puzzleField.marks,
              (std::vector<std::vector<CellMark>>{{MarkBlack, MarkNone}, {MarkWhite, MarkWhite}}));
    EXPECT_EQ(puzzleField.moveCount, 13);
    EXPECT_EQ(puzzleField.wrongCount, 26);
}

TEST_F(PuzzleFileTest, HeaderFailuresLeaveTheCurrentPuzzle) {
    struct Case {
        Bytes header;
        LoadResult result;
    };
    // The expected results also fix the order of the tests: version 1.0 with 0 columns gives
    // LoadTooBig, not LoadNewerVersion, so the size is judged before the version. A size of 21
    // fails in either direction, one past the limit of this screen.
    const Case cases[] = {
        {Header("XB", '0', '5', 2, 2), LoadBadKind},
        {Bytes{'C'}, LoadBadKind},
        {Header("CB", '1', '0', 2, 2), LoadNewerVersion},
        {Header("CB", '0', '6', 2, 2), LoadNewerVersion},
        {Header("CB", '1', '0', 0, 2), LoadTooBig},
        {Header("CB", '0', '5', 21, 20), LoadTooBig},
        {Header("CB", '0', '5', 20, 21), LoadTooBig},
        {Bytes{'C', 'B', '0', '5', 3}, LoadTooBig},
    };
    for (const Case& c : cases) {
        MakeField(3, 4);
        puzzleField.moveCount = 7;
        const auto solution = puzzleField.solution;
        Bytes bytes = c.header;
        // The padding rules out a failure from missing data: 21 x 20 needs 2 * 420 + 4 = 844 bytes
        // after the header. It also completes the two short headers, giving the tag a second byte
        // 0x50 and the last case a row count of 80.
        bytes.resize(bytes.size() + 900, 0x50);
        WriteBytes("x.sav", bytes);
        EXPECT_EQ(LoadGame("x.sav"), c.result);
        EXPECT_EQ(LoadMap("x.sav"), c.result);
        EXPECT_EQ(puzzleField.columnCount, 3);
        EXPECT_EQ(puzzleField.solution, solution);
        EXPECT_EQ(puzzleField.moveCount, 7);
        EXPECT_EQ(gameSettings.columns, 3);
    }
    EXPECT_EQ(LoadGame("missing.sav"), LoadCantOpen);
    EXPECT_EQ(LoadMap("missing.map"), LoadCantOpen);
}

TEST_F(PuzzleFileTest, SizeTestFollowsTheScreen) {
    // Saving succeeds although this field exceeds what the 640 x 480 screen can load: the screen
    // limits loading alone.
    MakeField(42, 43);
    ASSERT_TRUE(SaveGame("big.sav"));
    SetScreen(1024, 768);
    EXPECT_EQ(LoadGame("big.sav"), LoadTooBig);
    SetScreen(1280, 1024);
    EXPECT_EQ(LoadGame("big.sav"), LoadOk);
    SetScreen(320, 200);
    MakeField(9, 8);
    ASSERT_TRUE(SaveMap("small.map"));
    EXPECT_EQ(LoadMap("small.map"), LoadOk);
}

TEST_F(PuzzleFileTest, ShortFileKeepsWhatWasReadAndTheRestWhiteAndUnmarked) {
    Bytes bytes = Header("CB", '0', '5', 2, 3);
    // Three of the six cells are present, enough for column 0. Reaching the end of the file is no
    // error, so the load reports LoadOk with column 1 white and both counters 0.
    AppendCells(bytes, {1, 1, 1});
    WriteBytes("short.sav", bytes);
    ASSERT_EQ(LoadGame("short.sav"), LoadOk);
    EXPECT_EQ(puzzleField.solution, (std::vector<std::vector<uint8_t>>{{1, 1, 1}, {0, 0, 0}}));
    EXPECT_EQ(puzzleField.moveCount, 0);
    EXPECT_EQ(puzzleField.wrongCount, 0);

    // A byte outside every group leaves its cell as it was.
    bytes = Header("CB", '0', '5', 1, 2);
    bytes.push_back(0x00);
    // The fourth code of the black group, stored for index 1, shows that the skipped byte before
    // it still counts as a cell and that codes other than the first are understood.
    bytes.push_back(cell_codes::Stored(cell_codes::kCodes[cell_codes::kGroupBlack][3], 1));
    WriteBytes("odd.map", bytes);
    ASSERT_EQ(LoadMap("odd.map"), LoadOk);
    EXPECT_EQ(puzzleField.solution, (std::vector<std::vector<uint8_t>>{{0, 1}}));
}

// A stream whose reads fail after `limit` bytes of `bytes`.
struct FailingSource {
    Bytes bytes;
    std::size_t limit = 0;
    std::size_t position = 0;
};

// Once the limit is reached it returns -1, not 0, so the stream sees a read error instead of an
// end of file. The limit must not exceed the size of the bytes, as the copy relies on it.
ssize_t FailingRead(void* cookie, char* buffer, size_t size) {
    auto* source = static_cast<FailingSource*>(cookie);
    if (source->position >= source->limit) return -1;
    const std::size_t count = std::min(size, source->limit - source->position);
    std::memcpy(buffer, source->bytes.data() + source->position, count);
    source->position += count;
    return static_cast<ssize_t>(count);
}

TEST_F(PuzzleFileTest, ReadErrorInTheCellsIsAnIoError) {
    FailingSource source;
    source.bytes = Header("CB", '0', '5', 2, 2);
    AppendCells(source.bytes, {1, 1, 1, 1});
    // Eight bytes are the header and two cells, so the error strikes between column 0 and column
    // 1.
    source.limit = 8;
    cookie_io_functions_t io{};
    io.read = FailingRead;
    // The stream keeps a pointer to the local source, which must live until fclose.
    std::FILE* in = fopencookie(&source, "rb", io);
    ASSERT_NE(in, nullptr);
    // Without a stdio buffer the loader's reads go straight to FailingRead.
    setvbuf(in, nullptr, _IONBF, 0);
    EXPECT_EQ(LoadGameFrom(in), LoadIoError);
    std::fclose(in);
    // The new puzzle has replaced the old one and holds what was read.
    EXPECT_EQ(puzzleField.columnCount, 2);
    EXPECT_EQ(puzzleField.solution[0], (std::vector<uint8_t>{1, 1}));
}

TEST_F(PuzzleFileTest, FieldTooLargeForItsCountByteIsNotSaved) {
    // 276 columns would be stored as 20, and the cells then load as another picture.
    MakeField(4, 4);
    ASSERT_TRUE(SaveGame("keep.sav"));
    const Bytes before = ReadBytes("keep.sav");
    // One byte holds 0 to 255: 276 becomes 276 - 256 = 20 and 256 becomes 0. Both savers must
    // refuse before they touch an existing file or create a new one; 255 below is the largest
    // count that fits.
    for (const auto& [columns, rows] : {std::pair{276, 5}, std::pair{5, 256}}) {
        MakeField(columns, rows);
        EXPECT_FALSE(SaveGame("keep.sav")) << columns << " x " << rows;
        EXPECT_FALSE(SaveMap("new.map")) << columns << " x " << rows;
    }
    EXPECT_EQ(ReadBytes("keep.sav"), before);
    EXPECT_FALSE(files_test::Exists("new.map"));
    MakeField(255, 2);
    EXPECT_TRUE(SaveMap("new.map"));
}

TEST_F(PuzzleFileTest, FifosAndFoldersCannotBeOpenedLikeMissingFiles) {
    // Opening a FIFO for reading normally blocks until a writer appears, and fopen can succeed on
    // a folder. The loaders have to tell both from regular files, or this test would hang or get
    // another result.
    ASSERT_EQ(mkfifo("fifo.map", 0600), 0);
    std::filesystem::create_directory("folder.map");
    for (const char* name : {"fifo.map", "folder.map", "missing.map"}) {
        EXPECT_EQ(LoadMap(name), LoadCantOpen) << name;
        EXPECT_EQ(LoadGame(name), LoadCantOpen) << name;
    }
}

TEST_F(PuzzleFileTest, FailedSaveLeavesTheOldFile) {
    MakeField(4, 4);
    ASSERT_TRUE(SaveGame("keep.sav"));
    const Bytes before = ReadBytes("keep.sav");
    // The injected failure is used up by the next save, which is why SaveMap succeeds further down
    // without a reset.
    InjectReplaceFailure(ReplaceStep::Write);
    // Another size makes an overwrite visible: a 4 x 4 game takes 6 + 32 + 4 = 42 bytes, a 5 x 5
    // one 60.
    MakeField(5, 5);
    EXPECT_FALSE(SaveGame("keep.sav"));
    EXPECT_EQ(ReadBytes("keep.sav"), before);
    ASSERT_TRUE(SaveMap("keep.map"));
    const Bytes mapBefore = ReadBytes("keep.map");
    InjectReplaceFailure(ReplaceStep::Rename);
    MakeField(4, 4);
    EXPECT_FALSE(SaveMap("keep.map"));
    EXPECT_EQ(ReadBytes("keep.map"), mapBefore);
    EXPECT_FALSE(SaveMap("no/such/folder.map"));
}

}  // namespace
