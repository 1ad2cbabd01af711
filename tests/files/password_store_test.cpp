// The password store: records, the three files, tampering, the reset request and the rewrites.
#include "files/password_store.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/error_log.h"
#include "files/game_settings.h"
#include "files/replacing_file.h"
#include "files_test_env.h"
#include "support/small_tmpfs.h"

namespace {

using files_test::Bytes;
using files_test::Exists;
using files_test::ReadBytes;
using files_test::WriteBytes;

// Exercises saving and reading the password store, which spreads one password over three files:
// the request and set files, which a save makes identical, and the password file. The tests save a
// store, then damage, remove or replace files or make a replacing step fail, and read again
// through Load, which turns the result into one comparable string. A read may also repair: it
// finishes or removes the new files of an interrupted save, so many tests check the folder's
// contents after reading. TearDown clears the injected failure, which would otherwise reach the
// next test.
class PasswordStoreTest : public files_test::FileTest {
  protected:
    void TearDown() override {
        InjectReplaceFailure(ReplaceStep::None);
        FileTest::TearDown();
    }
    // The password read, or "<none>" (no store: the lock is open) or "<damaged>" (closed).
    static std::string Load() {
        // The preset text would show up in the result if a read reported a password without
        // filling it in.
        std::string text = "untouched";
        switch (LoadPasswordStore(text)) {
            case StoreRead::Password:
                return text;
            case StoreRead::None:
                return "<none>";
            case StoreRead::Damaged:
                break;
        }
        return "<damaged>";
    }
    static std::vector<std::string> StoreNames() {
        // The names stand in sorted order, abp.req, password.xxx, zyp.set, because they are
        // compared with the sorted list from FolderNames.
        return {kRequestFileName, kPasswordFileName, kSetFileName};
    }
};

// The records of a damaged store in error.log, one line each.
int DamagedRecords() {
    const Bytes log = ReadBytes(kErrorLogName);
    const std::string text(log.begin(), log.end());
    int count = 0;
    // Each search starts one byte past the previous hit, so a record is counted once.
    for (std::size_t at = 0; (at = text.find(" Password store damaged: ", at)) != std::string::npos;
         ++at) {
        ++count;
    }
    return count;
}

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
            // The text starts at byte 12 of the record, behind the header whose words at 6, 8 and
            // 10 HeaderLimits changes.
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
    // Seventeen characters and the overhead do not fit the 32 bytes of the buffer, so the result
    // is 0, the same as for a null text.
    EXPECT_EQ(ScrambleRecord(record, sizeof record, std::string(17, 'a').c_str()), 0u);
}

TEST_F(PasswordStoreTest, HeaderLimits) {
    uint8_t record[300] = {};
    const std::size_t length = ScrambleRecord(record, sizeof record, "abc");
    // Patches one word, low byte first, in a copy, so the cases do not add up. The returned vector
    // lives until the end of the full expression, which keeps data() valid during the call.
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
    // Eleven bytes cannot hold even the twelve-byte header.
    EXPECT_FALSE(UnscrambleRecord(text, record, 11));
}

TEST_F(PasswordStoreTest, FirstRunThenSetThenRead) {
    EXPECT_EQ(Load(), "<none>");
    // Reading a store that does not exist must not create one.
    EXPECT_TRUE(files_test::FolderNames().empty());
    ASSERT_TRUE(SavePasswordStore("open sesame"));
    EXPECT_EQ(ReadBytes(kRequestFileName).size(), kStoreFileSize);
    EXPECT_EQ(ReadBytes(kRequestFileName), ReadBytes(kSetFileName));
    const Bytes password = ReadBytes(kPasswordFileName);
    // The password file is 11 bytes, the record and 5 closing bytes, of which the first three are
    // "055".
    ASSERT_EQ(password.size(), 11u + kRecordOverhead + 5u);
    EXPECT_EQ(std::string(password.end() - 5, password.end() - 2), "055");
    EXPECT_EQ(files_test::FolderNames(),
              (std::vector<std::string>{kRequestFileName, kPasswordFileName, kSetFileName}));
    EXPECT_EQ(Load(), "open sesame");
    ASSERT_TRUE(SavePasswordStore(std::string(127, 'Z')));
    EXPECT_EQ(Load(), std::string(127, 'Z'));
    ASSERT_TRUE(SavePasswordStore(""));
    // An empty stored password is still a password, and is told apart from having no store.
    EXPECT_EQ(Load(), "");
    EXPECT_FALSE(Exists(kErrorLogName));
}

TEST_F(PasswordStoreTest, TamperedRecordKeepsTheLockClosedTouchesNothingAndIsLogged) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    for (const char* name : {kRequestFileName, kSetFileName}) {
        Bytes bytes = ReadBytes(name);
        // Offset 13 is the second character of the scrambled text. Both files get the same change,
        // so they still agree with each other and the sums have to reveal it.
        bytes[kRecordOffset + 13] ^= 0x20;
        WriteBytes(name, bytes);
    }
    const Bytes before = ReadBytes(kRequestFileName);
    EXPECT_EQ(Load(), "<damaged>");
    EXPECT_EQ(ReadBytes(kRequestFileName), before);
    EXPECT_EQ(ReadBytes(kSetFileName), before);
    EXPECT_EQ(DamagedRecords(), 1);

    // No text opens the lock, not even the empty one a store that is not there would have.
    gameSettings.passwordStoreDamaged = 1;
    for (const char* typed : {"", "secret"}) EXPECT_FALSE(IsAdultPassword(typed)) << typed;
    gameSettings.passwordStoreDamaged = 0;
    // With the flag cleared the empty text matches again, because the settings still hold an empty
    // password; the refusals above came from the flag alone.
    EXPECT_TRUE(IsAdultPassword(""));
    EXPECT_FALSE(IsAdultPassword(nullptr));
}

TEST_F(PasswordStoreTest, DifferentPasswordsInTheTwoRecordsAreADamagedStore) {
    ASSERT_TRUE(SavePasswordStore("first"));
    const Bytes request = ReadBytes(kRequestFileName);
    ASSERT_TRUE(SavePasswordStore("second"));
    // Every file is intact by itself here. The request and set files say "first" and password.xxx
    // says "second", so only comparing the two can show the damage.
    WriteBytes(kRequestFileName, request);
    WriteBytes(kSetFileName, request);
    EXPECT_EQ(Load(), "<damaged>");
}

TEST_F(PasswordStoreTest, MissingPasswordFileIsRebuiltForTheNextRun) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    std::filesystem::remove(kPasswordFileName);
    // This read reports no store but writes the missing file again, and the next read finds
    // "secret".
    EXPECT_EQ(Load(), "<none>");
    EXPECT_TRUE(Exists(kPasswordFileName));
    EXPECT_EQ(Load(), "secret");
}

TEST_F(PasswordStoreTest, ResetRequestEmptiesThePassword) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    // The old set file is kept to be put back after the reset code is saved. A request that
    // differs from the set file is what makes the store a reset request and not an ordinary
    // password.
    const Bytes set = ReadBytes(kSetFileName);
    ASSERT_TRUE(SavePasswordStore(passwordResetCode));
    WriteBytes(kSetFileName, set);  // differs from the request now
    std::string text = "typed";
    EXPECT_EQ(LoadPasswordStore(text), StoreRead::Password);
    EXPECT_EQ(text, "");
    // Honouring the request rewrites the store, so the two files agree again and the next read
    // gives the empty password without a second reset.
    EXPECT_EQ(ReadBytes(kRequestFileName), ReadBytes(kSetFileName));
    EXPECT_EQ(Load(), "");

    // Without "password.xxx" the request is honoured too.
    ASSERT_TRUE(SavePasswordStore(passwordResetCode));
    WriteBytes(kSetFileName, set);
    std::filesystem::remove(kPasswordFileName);
    text = "typed";
    EXPECT_EQ(LoadPasswordStore(text), StoreRead::Password);
    EXPECT_EQ(text, "");
    EXPECT_EQ(Load(), "");
}

TEST_F(PasswordStoreTest, RequestWithoutTheResetCodeIsRefused) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    const Bytes set = ReadBytes(kSetFileName);
    // The same arrangement as a reset request but with another text, so the difference between the
    // files counts as damage and the request is left as it was.
    ASSERT_TRUE(SavePasswordStore("NOTRESET"));
    WriteBytes(kSetFileName, set);
    const Bytes request = ReadBytes(kRequestFileName);
    EXPECT_EQ(Load(), "<damaged>");
    EXPECT_EQ(ReadBytes(kRequestFileName), request);
}

TEST_F(PasswordStoreTest, StoreFilesOfTheWrongLengthOrMissingAreDamaged) {
    // One byte to either side of the 255 a store file must have; resize cuts the last byte off or
    // adds one of value 3.
    for (std::size_t length : {254u, 256u}) {
        ASSERT_TRUE(SavePasswordStore("secret"));
        Bytes bytes = ReadBytes(kRequestFileName);
        bytes.resize(length, 3);
        WriteBytes(kRequestFileName, bytes);
        EXPECT_EQ(Load(), "<damaged>") << length;
        EXPECT_EQ(ReadBytes(kRequestFileName).size(), length);
    }
    for (const char* name : {kRequestFileName, kSetFileName}) {
        ASSERT_TRUE(SavePasswordStore("secret"));
        std::filesystem::remove(name);
        EXPECT_EQ(Load(), "<damaged>") << name;
    }
    // "password.xxx" alone is the store's own first file: it is not taken for no store.
    std::filesystem::remove(kRequestFileName);
    EXPECT_EQ(Load(), "<damaged>");
    // Two wrong lengths, two missing files and the lone password file make five refused reads,
    // each logged once.
    EXPECT_EQ(DamagedRecords(), 5);
}

TEST_F(PasswordStoreTest, OversizedRecordLengthInTheFilesIsRefused) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    Bytes bytes = ReadBytes(kRequestFileName);
    bytes[kRecordOffset + 10] = 219;  // runs far past the 255 bytes
    bytes[kRecordOffset + 11] = 0;
    // Both files are given the same bytes, so it is not a difference between them that gets the
    // store refused.
    WriteBytes(kRequestFileName, bytes);
    WriteBytes(kSetFileName, bytes);
    EXPECT_EQ(Load(), "<damaged>");
}

TEST_F(PasswordStoreTest, TooLongPasswordIsNotStoredAndTheOldStoreStays) {
    ASSERT_TRUE(SavePasswordStore("secret"));
    // 139 characters are accepted and 140 are not. The refused save must leave the 139 readable,
    // so the length has to be checked before the old files are touched.
    EXPECT_TRUE(SavePasswordStore(std::string(139, 'a')));
    EXPECT_EQ(Load(), std::string(139, 'a'));
    EXPECT_FALSE(SavePasswordStore(std::string(140, 'b')));
    EXPECT_EQ(Load(), std::string(139, 'a'));
}

TEST_F(PasswordStoreTest, NothingWrittenOnAFirstRunWhoseFolderRefusesTheNewFiles) {
    std::filesystem::create_directory(kPendingSetName);
    // The file inside makes the folder non-empty, so a plain remove cannot clear it out of the way
    // of the new set file.
    WriteBytes(std::string(kPendingSetName) + "/inside", {1});
    EXPECT_FALSE(SavePasswordStore("secret"));
    // Whatever was written before the obstacle was met has to be taken away again.
    EXPECT_EQ(files_test::FolderNames(), std::vector<std::string>{kPendingSetName});
}

// Saves "new" over the store of "old" in a child process that stops itself at the cut and is
// killed there, as a crash or a power switch would end the program.
void SaveCutAt(ReplaceStep step, int occurrence) {
    const pid_t child = fork();
    if (child == 0) {
        InjectReplaceFailure(step, occurrence, ReplaceFault::Stop);
        SavePasswordStore("new");
        // Reached only if the cut never happens; the parent then sees an exit where it expects a
        // stop. _exit ends the child without running the exit handlers it shares with the test
        // program.
        _exit(0);
    }
    int status = 0;
    // WUNTRACED makes waitpid return for a child that has stopped, not just for one that has
    // ended.
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    // SIGKILL cannot be caught, so no cleanup runs in the child and its files stay as they were at
    // the cut. The second wait collects the dead process.
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(PasswordStoreTest, ACutAnywhereLeavesTheOldOrTheNewStoreWholeAndNoLeftovers) {
    struct Cut {
        ReplaceStep step;
        int occurrence;  // of the three files, in the order abp.req, zyp.set, password.xxx
        const char* found;
    };
    const Cut cuts[] = {
        {ReplaceStep::Write, 1, "old"},   // three empty new files
        {ReplaceStep::Write, 2, "old"},   // only the first one written
        {ReplaceStep::Flush, 2, "old"},   //
        {ReplaceStep::Write, 3, "old"},   // two of the three
        {ReplaceStep::Flush, 3, "new"},   // all three written: what was written survives a kill
        {ReplaceStep::Close, 3, "new"},   //
        {ReplaceStep::Rename, 1, "new"},  // complete, none in place yet
        {ReplaceStep::Rename, 2, "new"},  // between the renames
        {ReplaceStep::Rename, 3, "new"},  //
    };
    for (const Cut& cut : cuts) {
        for (const bool firstRun : {false, true}) {
            // Each pass starts from an empty folder, so a first run really has no store to fall
            // back on.
            for (const std::string& name : files_test::FolderNames()) std::filesystem::remove(name);
            if (!firstRun) {
                ASSERT_TRUE(SavePasswordStore("old"));
            }
            SaveCutAt(cut.step, cut.occurrence);
            // On a first run there is no old store, so a cut that would have kept "old" must read
            // as none. Write 2, for example, leaves just one finished new file, which is dropped,
            // and the folder ends up empty.
            const std::string expected = firstRun && std::string(cut.found) == "old"
                                             ? std::string("<none>")
                                             : std::string(cut.found);
            EXPECT_EQ(Load(), expected) << static_cast<int>(cut.step) << cut.occurrence;
            const auto names = files_test::FolderNames();
            EXPECT_EQ(names, expected == "<none>" ? std::vector<std::string>{} : StoreNames())
                << static_cast<int>(cut.step) << cut.occurrence;
            // The first read may have finished or undone the save; a second one must find the same
            // result in the cleaned folder.
            EXPECT_EQ(Load(), expected);
        }
    }
}

TEST_F(PasswordStoreTest, LeftoversThatMakeNoWholeStoreAreRemovedAndTheOldOneStays) {
    ASSERT_TRUE(SavePasswordStore("old"));
    const Bytes request = ReadBytes(kRequestFileName), password = ReadBytes(kPasswordFileName);
    ASSERT_TRUE(SavePasswordStore("new"));
    const Bytes newRequest = ReadBytes(kRequestFileName),
                newPassword = ReadBytes(kPasswordFileName);
    struct Leftovers {
        Bytes request, set, password;  // empty: not there
    };
    // A single missing byte at the end must be enough to disqualify the new password file, and
    // with it the whole set.
    Bytes cutShort = newPassword;
    cutShort.pop_back();
    Bytes halfRequest(newRequest.begin(), newRequest.begin() + 120);
    const Leftovers cases[] = {
        {newRequest, newRequest, cutShort},  // the last file cut short
        {newRequest, halfRequest, {}},       // the second cut short, no third
        {halfRequest, {}, {}},               // the first cut short
        {{}, {}, newPassword},               // the others already gone
        {newRequest, request, newPassword},  // a mixed set
    };
    for (const Leftovers& left : cases) {
        // The old store is written afresh for each case, so a leftover wrongly put in place cannot
        // carry over into the next one.
        WriteBytes(kRequestFileName, request);
        WriteBytes(kSetFileName, request);
        WriteBytes(kPasswordFileName, password);
        if (!left.request.empty()) WriteBytes(kPendingRequestName, left.request);
        if (!left.set.empty()) WriteBytes(kPendingSetName, left.set);
        if (!left.password.empty()) WriteBytes(kPendingPasswordName, left.password);
        EXPECT_EQ(Load(), "old");
        EXPECT_EQ(files_test::FolderNames(), StoreNames());
    }
    // Unfinished leftovers are the trace of an interrupted save, not damage, so nothing is logged.
    EXPECT_FALSE(Exists(kErrorLogName));
}

TEST_F(PasswordStoreTest, FailureBeforeTheNewFilesAreCompleteKeepsTheOldStoreAndNoLeftovers) {
    ASSERT_TRUE(SavePasswordStore("old"));
    for (const ReplaceStep step : {ReplaceStep::Write, ReplaceStep::Flush, ReplaceStep::Close}) {
        // Three steps for each of three files give nine failures. They come before the first
        // rename, so the old files have not been touched and just the new ones have to be removed.
        for (int occurrence = 1; occurrence <= 3; ++occurrence) {
            InjectReplaceFailure(step, occurrence);
            EXPECT_FALSE(SavePasswordStore("new")) << static_cast<int>(step) << occurrence;
            EXPECT_EQ(files_test::FolderNames(), StoreNames());
            EXPECT_EQ(Load(), "old");
        }
    }
}

// The folder turns read-only (or the disk full) at a rename, so neither putting the rest in place
// nor taking the first back can work: the new store stands, read through its new files.
TEST_F(PasswordStoreTest, RenamesThatKeepFailingLeaveTheNewStoreForTheNextStart) {
    for (int occurrence = 1; occurrence <= 3; ++occurrence) {
        for (const std::string& name : files_test::FolderNames()) std::filesystem::remove(name);
        ASSERT_TRUE(SavePasswordStore("old"));
        // FailOnward makes this rename and the later ones fail, so the save cannot fall back on
        // undoing the first. It still reports success, since the complete new files can be read
        // where they are.
        InjectReplaceFailure(ReplaceStep::Rename, occurrence, ReplaceFault::FailOnward);
        EXPECT_TRUE(SavePasswordStore("new")) << occurrence;
        EXPECT_EQ(Load(), "new") << occurrence;  // still failing
        // The files not yet renamed lie beside the three final names: failing at the first rename
        // leaves three, so six files in all, and failing at the third leaves one, so four.
        EXPECT_EQ(files_test::FolderNames().size(), 3u + (4 - occurrence)) << occurrence;
        InjectReplaceFailure(ReplaceStep::None);
        // With renames working again, this read moves the remaining files into place and leaves
        // the usual three names.
        EXPECT_EQ(Load(), "new") << occurrence;
        EXPECT_EQ(files_test::FolderNames(), StoreNames()) << occurrence;
    }
    // A folder standing at a name is such a rename too.
    std::filesystem::remove(kPasswordFileName);
    // A file cannot be renamed over a folder, so the new password file stays under its pending
    // name until the folder is gone.
    std::filesystem::create_directory(kPasswordFileName);
    EXPECT_TRUE(SavePasswordStore("other"));
    EXPECT_EQ(Load(), "other");
    std::filesystem::remove(kPasswordFileName);
    EXPECT_EQ(Load(), "other");
    EXPECT_EQ(files_test::FolderNames(), StoreNames());
}

TEST_F(PasswordStoreTest, FullDiskNoInodesOrReadOnlyKeepTheOldStore) {
    enum class Then { Fill, Nothing, ReadOnly };
    // Six inodes are too few for the root folder, three old files and three new ones, so that disk
    // needs no further step. The other two are filled or made read-only once the old store is on
    // them.
    const std::pair<const char*, Then> disks[] = {
        {"size=64k", Then::Fill}, {"nr_inodes=6", Then::Nothing}, {"size=64k", Then::ReadOnly}};
    for (const auto& [options, then] : disks) {
        support::SmallTmpfs disk(options);
        if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
        std::filesystem::current_path(disk.Path());
        ASSERT_TRUE(SavePasswordStore("old")) << options;
        if (then == Then::Fill) disk.Fill();
        if (then == Then::ReadOnly) {
            ASSERT_TRUE(disk.MakeReadOnly());
        }
        EXPECT_FALSE(SavePasswordStore("new")) << options;
        // Reading must work on such a disk as well, without needing to write anything.
        EXPECT_EQ(Load(), "old") << options;
        auto names = files_test::FolderNames();
        // The file that uses up the space is not part of the store, so it is taken out of the list
        // before comparing.
        std::erase(names, "filler");
        EXPECT_EQ(names, StoreNames()) << options;
        // The working folder is moved off the disk before the disk object goes out of scope at the
        // end of the pass.
        std::filesystem::current_path(folder);
    }
}

}  // namespace
