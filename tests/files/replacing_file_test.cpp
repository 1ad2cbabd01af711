// The replacing writer: each step failing in turn, its temporary name, permissions, all-or-none.
#include "files/replacing_file.h"

#include <sys/stat.h>

#include "files/files_test_env.h"

namespace {

using files_test::Bytes;
using files_test::FolderNames;
using files_test::ReadBytes;
using files_test::WriteBytes;

class ReplacingFileTest : public files_test::FileTest {
  protected:
    void TearDown() override {
        InjectReplaceFailure(ReplaceStep::None);
        FileTest::TearDown();
    }
};

bool Replace(const std::string& name, const std::string& text) {
    ReplacingFile file(name);
    file.PutBytes(text.data(), text.size());
    return file.Commit();
}

std::string Text(const std::string& name) {
    const Bytes bytes = ReadBytes(name);
    return std::string(bytes.begin(), bytes.end());
}

mode_t Permissions(const std::string& name) {
    struct stat status {};
    stat(name.c_str(), &status);
    return status.st_mode & 07777;
}

TEST_F(ReplacingFileTest, EachFailingStepKeepsThePreviousFileAndLeavesNoStrayFile) {
    for (ReplaceStep step :
         {ReplaceStep::Write, ReplaceStep::Flush, ReplaceStep::Close, ReplaceStep::Rename}) {
        ASSERT_TRUE(Replace("game.sav", "previous"));
        const auto names = FolderNames();
        InjectReplaceFailure(step);
        EXPECT_FALSE(Replace("game.sav", "new contents")) << static_cast<int>(step);
        EXPECT_EQ(Text("game.sav"), "previous") << static_cast<int>(step);
        EXPECT_EQ(FolderNames(), names) << static_cast<int>(step);
        // The injected failure was used up: the next save goes through.
        EXPECT_TRUE(Replace("game.sav", "new contents"));
        EXPECT_EQ(Text("game.sav"), "new contents");
    }
}

TEST_F(ReplacingFileTest, TemporaryNameFitsAnyTargetAndNeverTouchesWhatStandsBeside) {
    // A 255-byte name is the longest a folder entry may have; NAME.tmp would not be.
    const std::string longest(251, 'n');
    ASSERT_TRUE(Replace(longest + ".asv", "game"));
    EXPECT_EQ(Text(longest + ".asv"), "game");

    // A user's own file and a link where the old temporary name stood stay as they are.
    WriteBytes("mine.sav.tmp", {'m', 'i', 'n', 'e'});
    const auto outside = folder / "outside";
    std::filesystem::create_directory(outside);
    WriteBytes((outside / "victim").string(), {'v'});
    std::filesystem::create_symlink(outside / "victim", "mine.sav");
    std::filesystem::create_symlink(outside / "victim", "link.sav.tmp");
    ASSERT_TRUE(Replace("mine.sav", "saved"));
    ASSERT_TRUE(Replace("link.sav", "saved"));
    EXPECT_EQ(Text("mine.sav.tmp"), "mine");
    EXPECT_EQ(Text((outside / "victim").string()), "v");
    EXPECT_TRUE(std::filesystem::is_symlink("link.sav.tmp"));
    // A link at the name itself is replaced by the file, as a rename does.
    EXPECT_FALSE(std::filesystem::is_symlink("mine.sav"));
    EXPECT_EQ(Text("mine.sav"), "saved");
    EXPECT_EQ(Text("link.sav"), "saved");
}

TEST_F(ReplacingFileTest, NewFileKeepsTheOldFilesPermissions) {
    ASSERT_TRUE(Replace("private.cfg", "a"));
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(Permissions("private.cfg"), 0666 & ~mask);
    chmod("private.cfg", 0640);
    ASSERT_TRUE(Replace("private.cfg", "b"));
    EXPECT_EQ(Permissions("private.cfg"), 0640u);
    EXPECT_FALSE(Replace("no/such/folder.cfg", "c"));
}

}  // namespace
