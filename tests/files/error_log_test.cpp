// "error.log": the three records and the machine header, byte for byte.
#include "files/error_log.h"

#include <sys/stat.h>

#include "files/game_settings.h"
#include "files/os_version.h"
#include "files_test_env.h"

namespace {

using files_test::ReadBytes;

// Writes each kind of error record to the log in the test's own folder and compares the bytes.
// SetUp starts the headless clock at a fixed moment and names the configuration file, because both
// appear in the machine header that ends each record. Log reads the file back and Tail supplies
// the expected ending for a given time, so a test spells out only its own part.
class ErrorLogTest : public files_test::FileTest {
  protected:
    void SetUp() override {
        FileTest::SetUp();
        headless::Setup setup;
        // This moment prints as "5.03.2003 14:07:09": the day has no leading zero, while month,
        // minutes and seconds have one.
        setup.start = {2003, 3, 5, 14, 7, 9};
        // The base SetUp has already reset the platform with default values, so the fixed start
        // has to be applied after it.
        headless::Reset(setup);
        ASSERT_TRUE(PassesOsVersionTest());
        gameSettings.configFileName = "GAME2.CFG";
    }
    static std::string Log() {
        const auto bytes = ReadBytes(kErrorLogName);
        return std::string(bytes.begin(), bytes.end());
    }
    // The header and the closing lines as every machine reports them.
    static std::string Tail(const std::string& dateTime) {
        return "--------------------\r\n"
               "DATE-TIME " +
               dateTime +
               "\r\n"
               "CB v.0.55; DOS v.6.22; OEMnum=0xFF\r\n"
               "Mouse: IRQ=12; driver v.8.20\r\n"
               "Options file: GAME2.CFG\r\n"
               "-----------------------\r\n"
               " PLEASE CONTACT AUTHOR\r\n"
               " E-mail: " +
               std::string(contactAddress) + "\r\n";
    }
};

TEST_F(ErrorLogTest, HeaderLines) {
    dosVersion.oem = 0xAB;
    EXPECT_EQ(FormatLogHeader(),
              "--------------------\r\nDATE-TIME 5.03.2003 14:07:09\r\n"
              "CB v.0.55; DOS v.6.22; OEMnum=0xAB\r\nMouse: IRQ=12; driver v.8.20\r\n"
              "Options file: GAME2.CFG");
    // The caller's buffer must receive the same text as the returned string, and a null buffer
    // must be survived.
    char buffer[kLogHeaderMax];
    FormatLogHeader(buffer);
    EXPECT_EQ(std::string(buffer), FormatLogHeader());
    FormatLogHeader(nullptr);
}

TEST_F(ErrorLogTest, ConfigurationRecord) {
    const uint8_t version[] = {'1', ',', '2', '3', '\n'};
    // The byte array has no terminator, so the count limits what is printed: 5 gives "1,23" with
    // its line end, and 2 in the second call gives "1,".
    LogConfigFormatError("GAME2.CFG", version, 5, false);
    EXPECT_EQ(Log(),
              "\r\nThe ERROR:\r\n Configuration file\r\n GAME2.CFG\r\n has incorrect format.\r\n"
              " ver_buf==1,23\n\r\n i==5\r\n ferror(in)==0\r\n" +
                  Tail("5.03.2003 14:07:09"));
    // Records are appended, so the first one is removed to let the second be compared alone.
    std::filesystem::remove(kErrorLogName);
    LogConfigFormatError("x", version, 2, true);
    EXPECT_EQ(Log(),
              "\r\nThe ERROR:\r\n Configuration file\r\n x\r\n has incorrect format.\r\n"
              " ver_buf==1,\r\n i==2\r\n ferror(in)==16\r\n" +
                  Tail("5.03.2003 14:07:09"));
}

TEST_F(ErrorLogTest, PopupAndMenuRecordsAppendEachWithItsOwnTime) {
    LogPopupNoMemory("mPopupMenu", 10, 20, 300, 400, 70000);
    // Two seconds pass between the records, so the second must end in 14:07:11 and the first keep
    // 14:07:09.
    platform::DelayMs(2000);
    int items = 0;
    LogMenuWithoutItems("mPopupMenu", 0, &items);
    char pointer[32];
    // The address differs from run to run, so the expected text is printed from the same pointer.
    std::snprintf(pointer, sizeof pointer, "%p", static_cast<void*>(&items));
    EXPECT_EQ(Log(),
              "\r\nERROR:\r\n Not enough memory for mPopupMenu\r\n class object; proc DoModal()\r\n"
              " left==10; top==20;\r\n right==300; bottom==400;\r\n imagesizelong==70000\r\n" +
                  Tail("5.03.2003 14:07:09") +
                  "\r\nERROR:\r\n Incorrect parameters in mPopupMenu\r\n"
                  " class constructor mPopupMenu(char** items, int n_items);\r\n"
                  " n_items=0; items=" +
                  pointer + ";\r\n" + Tail("5.03.2003 14:07:11"));
}

TEST_F(ErrorLogTest, UnwritableLogIsSkippedAndADeletedOneIsCreatedAgain) {
    std::filesystem::create_directory(kErrorLogName);
    LogPopupNoMemory("mPopupWin", 0, 0, 1, 1, 4);
    std::filesystem::remove(kErrorLogName);
    // A FIFO is no log: writing to it is skipped instead of waiting for a reader.
    ASSERT_EQ(mkfifo(kErrorLogName, 0600), 0);
    LogPopupNoMemory("mPopupWin", 0, 0, 1, 1, 4);
    std::filesystem::remove(kErrorLogName);
    LogPopupNoMemory("mPopupWin", 0, 0, 1, 1, 4);
    // Position 0 shows that the two skipped records were not kept and written later.
    EXPECT_EQ(Log().find("\r\nERROR:\r\n Not enough memory for mPopupWin\r\n"), 0u);
}

}  // namespace
