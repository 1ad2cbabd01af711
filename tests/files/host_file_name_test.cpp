// Host file names: code page 866 names as UTF-8, and old code page 866 names still found.
#include "files/host_file_name.h"

#include "files/files_test_env.h"
#include "platform/cp866.h"

namespace {

// Checks the conversion of program file names to UTF-8 and the order in which OpenNamedFile tries
// the two spellings. Names are given as code page 866 bytes, and files are created under either
// spelling in the test's own folder.
class HostFileNameTest : public files_test::FileTest {};

TEST_F(HostFileNameTest, EveryCodePageByteBecomesItsUtf8AndBackAgain) {
    EXPECT_EQ(HostFileName("pic.map"), "pic.map");
    EXPECT_EQ(HostFileName("\x88\xA3\xE0\xA0.sav"), "Игра.sav");
    EXPECT_EQ(HostFileName("\xF0\xF1\xB0\xFF"), "Ёё░\u00A0");
    // Each of the 128 upper bytes must survive the trip alone, so no two may share a character.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string name(1, static_cast<char>(byte));
        EXPECT_EQ(platform::Utf8ToCp866(HostFileName(name)), name) << byte;
    }
}

TEST_F(HostFileNameTest, OpensTheUtf8NameFirstThenTheOldCodePageName) {
    const std::string program = "\x88\xA3\xE0\xA0.sav";  // "Игра.sav" in code page 866
    files_test::WriteBytes(program, {'o', 'l', 'd'});
    FilePtr file = OpenNamedFile(program);
    ASSERT_TRUE(file);
    EXPECT_EQ(std::fgetc(file.get()), 'o');
    // Both files exist now, so reading 'n' proves that the UTF-8 name wins.
    files_test::WriteBytes("Игра.sav", {'n', 'e', 'w'});
    file = OpenNamedFile(program);
    ASSERT_TRUE(file);
    EXPECT_EQ(std::fgetc(file.get()), 'n');
    EXPECT_FALSE(OpenNamedFile("\x8D\xA5\xE2.sav"));
}

}  // namespace
