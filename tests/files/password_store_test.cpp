// The password store: records, the three files, tampering, the reset request and the rewrites.
#include "files/password_store.h"

#include "files/game_settings.h"
#include "files_test_env.h"

namespace {

using files_test::Bytes;
using files_test::Exists;
using files_test::ReadBytes;
using files_test::WriteBytes;

class PasswordStoreTest : public files_test::FileTest {
  protected:
    static std::string Load() {
        std::string text = "untouched";
        loaded = LoadPasswordStore(text);
        return loaded ? text : std::string("<false>");
    }
    static inline bool loaded = false;
};

TEST_F(PasswordStoreTest, RecordRoundTripsAndSumsGuardIt) {
    for (const std::string& text : {std::string(), std::string("secret"), std::string(127, 'p'),
                                    std::string("\x80\xE1\xFF")}) {
        uint8_t record[300] = {};
        const std::size_t length = ScrambleRecord(record, sizeof record, text.c_str());
        ASSERT_EQ(length, text.size() + kRecordOverhead);
        std::string back;
        ASSERT_TRUE(UnscrambleRecord(back, record, length));
        EXPECT_EQ(back, text);
        if (!text.empty()) {
            EXPECT_NE(std::string(record + 12, record + 12 + text.size()), text)
                << "the text must not stand in the clear";
        }
        // A changed byte anywhere in the covered part fails a sum, but the text is still given.
        record[12 + text.size() / 2] ^= 0x01;
        back = "x";
        EXPECT_FALSE(UnscrambleRecord(back, record, length));
        // A record cut short cannot be read.
        EXPECT_FALSE(UnscrambleRecord(back, record, length - 1));
    }
    uint8_t record[32];
    EXPECT_EQ(ScrambleRecord(record, sizeof record, nullptr), 0u);
    EXPECT_EQ(ScrambleRecord(record, sizeof record, std::string(17, 'a').c_str()), 0u);
}

TEST_F(PasswordStoreTest, HeaderLimits) {
    uint8_t record[300] = {};
    const std::size_t length = ScrambleRecord(record, sizeof record, "abc");
    auto withWord = [&](int offset, int16_t value) {
        std::vector<uint8_t> copy(record, record + sizeof record);
        copy[offset] = static_cast<uint8_t>(value & 0xFF);
        copy[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
        return copy;
    };
    std::string text;
    EXPECT_FALSE(UnscrambleRecord(text, withWord(6, 1).data(), length));  // key kind
    EXPECT_FALSE(UnscrambleRecord(text, withWord(8, 7).data(), length));  // start index
    EXPECT_FALSE(UnscrambleRecord(text, withWord(8, -1).data(), length));
    EXPECT_FALSE(UnscrambleRecord(text, withWord(10, -1).data(), 300));  // length
    EXPECT_FALSE(UnscrambleRecord(text, withWord(10, 220).data(), 300));
    // A length the bytes at hand do not hold is refused, not read past.
    text = "kept";
    EXPECT_FALSE(UnscrambleRecord(text, withWord(10, 219).data(), 100));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(UnscrambleRecord(text, record, 11));
}

TEST_F(PasswordStoreTest, FirstRunThenSetThenRead) {
    EXPECT_EQ(Load(), "<false>");
    EXPECT_TRUE(files_test::FolderNames().empty());
    ASSERT_TRUE(SavePasswordStore("open sesame"));
    EXPECT_EQ(ReadBytes(kRequestFileName).size(), kStoreFileSize);
    EXPECT_EQ(ReadBytes(kRequestFileName), ReadBytes(kSetFileName));
    const Bytes password = ReadBytes(kPasswordFileName);
    ASSERT_EQ(password.size(), 11u + kRecordOverhead + 5u);
    EXPECT_EQ(std::string(password.end() - 5, password.end() - 2), "055");
    EXPECT_EQ(files_test::FolderNames(),
              (std::vector<std::string>{kRequestFileName, kPasswordFileName, kSetFileName}));
    EXPECT_EQ(Load(), "open sesame");
    ASSERT_TRUE(SavePasswordStore(std::string(127, 'Z')));
    EXPECT_EQ(Load(), std::string(127, 'Z'));
    ASSERT_TRUE(SavePasswordStore(""));
    EXPECT_EQ(Load(), "");
    EXPECT_TRUE(loaded);
}

TEST_F(PasswordStoreTest, TamperedRecordGivesNoPasswordAndTouchesNothing) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    for (const char* name : {kRequestFileName, kSetFileName}) {
        Bytes bytes = ReadBytes(name);
        bytes[kRecordOffset + 13] ^= 0x20;
        WriteBytes(name, bytes);
    }
    const Bytes before = ReadBytes(kRequestFileName);
    EXPECT_EQ(Load(), "<false>");
    EXPECT_EQ(ReadBytes(kRequestFileName), before);
    EXPECT_EQ(ReadBytes(kSetFileName), before);
}

TEST_F(PasswordStoreTest, DifferentPasswordsInTheTwoRecordsGiveNone) {
    ASSERT_TRUE(SavePasswordStore("first"));
    const Bytes request = ReadBytes(kRequestFileName);
    ASSERT_TRUE(SavePasswordStore("second"));
    WriteBytes(kRequestFileName, request);
    WriteBytes(kSetFileName, request);
    EXPECT_EQ(Load(), "<false>");
}

TEST_F(PasswordStoreTest, MissingPasswordFileIsRebuiltForTheNextRun) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    std::filesystem::remove(kPasswordFileName);
    EXPECT_EQ(Load(), "<false>");
    EXPECT_TRUE(Exists(kPasswordFileName));
    EXPECT_EQ(Load(), "secret");
}

TEST_F(PasswordStoreTest, ResetRequestEmptiesThePassword) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    const Bytes set = ReadBytes(kSetFileName);
    ASSERT_TRUE(SavePasswordStore(passwordResetCode));
    WriteBytes(kSetFileName, set);  // differs from the request now
    std::string text;
    EXPECT_TRUE(LoadPasswordStore(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(ReadBytes(kRequestFileName), ReadBytes(kSetFileName));
    EXPECT_EQ(Load(), "");

    // Without "password.xxx" the request is honoured too.
    ASSERT_TRUE(SavePasswordStore(passwordResetCode));
    WriteBytes(kSetFileName, set);
    std::filesystem::remove(kPasswordFileName);
    text = "typed";
    EXPECT_TRUE(LoadPasswordStore(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(Load(), "");
}

TEST_F(PasswordStoreTest, RequestWithoutTheResetCodeIsRefused) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    const Bytes set = ReadBytes(kSetFileName);
    ASSERT_TRUE(SavePasswordStore("NOTRESET"));
    WriteBytes(kSetFileName, set);
    const Bytes request = ReadBytes(kRequestFileName);
    EXPECT_EQ(Load(), "<false>");
    EXPECT_EQ(ReadBytes(kRequestFileName), request);
}

TEST_F(PasswordStoreTest, StoreFilesOfTheWrongLengthAreInvalid) {
    for (std::size_t length : {254u, 256u}) {
        ASSERT_TRUE(SavePasswordStore("secret"));
        Bytes bytes = ReadBytes(kRequestFileName);
        bytes.resize(length, 3);
        WriteBytes(kRequestFileName, bytes);
        EXPECT_EQ(Load(), "<false>") << length;
        EXPECT_EQ(ReadBytes(kRequestFileName).size(), length);
    }
    ASSERT_TRUE(SavePasswordStore("secret"));
    std::filesystem::remove(kSetFileName);
    EXPECT_EQ(Load(), "<false>");
}

TEST_F(PasswordStoreTest, OversizedRecordLengthInTheFilesIsRefused) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    Bytes bytes = ReadBytes(kRequestFileName);
    bytes[kRecordOffset + 10] = 219;  // runs far past the 255 bytes
    bytes[kRecordOffset + 11] = 0;
    WriteBytes(kRequestFileName, bytes);
    WriteBytes(kSetFileName, bytes);
    EXPECT_EQ(Load(), "<false>");
}

TEST_F(PasswordStoreTest, TooLongPasswordIsNotStoredAndTheOldStoreStays) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    EXPECT_TRUE(SavePasswordStore(std::string(139, 'a')));
    EXPECT_EQ(Load(), std::string(139, 'a'));
    EXPECT_FALSE(SavePasswordStore(std::string(140, 'b')));
    EXPECT_EQ(Load(), std::string(139, 'a'));
}

TEST_F(PasswordStoreTest, FolderBlockingOneFileKeepsTheWholeOldStore) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    const Bytes password = ReadBytes(kPasswordFileName);
    std::filesystem::remove(kPasswordFileName);
    std::filesystem::create_directory(kPasswordFileName);
    EXPECT_FALSE(SavePasswordStore("other"));
    std::filesystem::remove(kPasswordFileName);
    WriteBytes(kPasswordFileName, password);
    EXPECT_EQ(Load(), "secret");

    // On a first run nothing at all is written.
    for (const char* name : {kRequestFileName, kPasswordFileName}) std::filesystem::remove(name);
    std::filesystem::remove(kSetFileName);
    std::filesystem::create_directory(kSetFileName);
    EXPECT_FALSE(SavePasswordStore("secret"));
    EXPECT_EQ(files_test::FolderNames(), std::vector<std::string>{kSetFileName});
}

}  // namespace
