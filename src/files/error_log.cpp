// "error.log": records of internal failures, appended in binary with CR LF line ends.
#include "files/error_log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "files/date_time.h"
#include "files/game_settings.h"
#include "files/os_version.h"
#include "files/regular_file.h"
#include "platform/platform.h"

namespace {

// Builds each log record as one string and appends it with a single write. The Log functions
// format only their own lines; AppendRecord puts the title before them and the machine header and
// contact lines after. The log is opened anew for each record.
constexpr char kEol[] = "\r\n";

// The first snprintf only measures, the second writes. The extra byte in its size is the string's
// own terminator; a failed measurement gives an empty text. The values must match the format
// exactly, hence the casts at the calls.
std::string Printf(const char* format, auto... values) {
    const int length = std::snprintf(nullptr, 0, format, values...);
    std::string text(length > 0 ? length : 0, '\0');
    std::snprintf(text.data(), text.size() + 1, format, values...);
    return text;
}

// Title, own lines (each ending in CR LF), header and the contact lines, written at once.
void AppendRecord(const char* title, const std::string& ownLines) {
    // The leading line end sets the record apart from the one before. The header has no final line
    // end, so one is added here.
    std::string record = std::string(kEol) + title + kEol + ownLines + FormatLogHeader() + kEol;
    record += std::string("-----------------------") + kEol;
    record += std::string(" PLEASE CONTACT AUTHOR") + kEol;
    record += std::string(" E-mail: ") + contactAddress + kEol;
    // A FIFO standing at the name blocked the old program's open for ever.
    const FilePtr log = AppendToRegularFile(kErrorLogName);
    // Without an open log the record is dropped, and a failed write is not reported.
    if (log) std::fwrite(record.data(), 1, record.size(), log.get());
}

}  // namespace

std::string FormatLogHeader() {
    const platform::MouseInfo mouse = platform::MouseVersionInfo();
    std::string header = std::string("--------------------") + kEol;
    header += "DATE-TIME " + FormatDateTime() + kEol;
    header += Printf("CB v.%s; DOS v.%d.%d; OEMnum=0x%X", kVersionText, dosVersion.major,
                     dosVersion.minor, static_cast<unsigned>(dosVersion.oem)) +
              kEol;
    header += Printf("Mouse: IRQ=%d; driver v.%d.%d", mouse.irq, mouse.major, mouse.minor) + kEol;
    // The file name comes last, so it is the first thing lost when the buffer form cuts a long
    // header to 511 bytes.
    header += "Options file: " + gameSettings.configFileName;
    return header;
}

void FormatLogHeader(char* buffer) {
    if (!buffer) return;
    const std::string header = FormatLogHeader();
    const std::size_t length = std::min(header.size(), kLogHeaderMax - 1);
    std::memcpy(buffer, header.data(), length);
    buffer[length] = '\0';
}

void LogConfigFormatError(const char* fileName, const uint8_t* versionBytes, int byteCount,
                          bool streamError) {
    // The version bytes are shown as a text: they end at the first zero byte.
    std::string version;
    // LoadConfigFrom calls this before it replaces the last byte with zero, so a line feed that
    // was read still appears in the text. With a count of 0 the text is empty.
    for (int i = 0; i < byteCount && versionBytes[i] != 0; ++i) {
        version += static_cast<char>(versionBytes[i]);
    }
    constexpr int kStreamErrorFlag = 16;
    std::string lines = std::string(" Configuration file") + kEol;
    lines += std::string(" ") + (fileName ? fileName : "") + kEol;
    lines += std::string(" has incorrect format.") + kEol;
    lines += " ver_buf==" + version + kEol;
    lines += Printf(" i==%d", byteCount) + kEol;
    // The line shows 16 for a stream error, not 1.
    lines += Printf(" ferror(in)==%d", streamError ? kStreamErrorFlag : 0) + kEol;
    AppendRecord("The ERROR:", lines);
}

void LogPopupNoMemory(const char* className, int16_t left, int16_t top, int16_t right,
                      int16_t bottom, int32_t bytesRequested) {
    std::string lines = std::string(" Not enough memory for ") + className + kEol;
    lines += std::string(" class object; proc DoModal()") + kEol;
    lines += Printf(" left==%d; top==%d;", left, top) + kEol;
    lines += Printf(" right==%d; bottom==%d;", right, bottom) + kEol;
    // int32_t need not be long, so the cast makes the argument match %ld.
    lines += Printf(" imagesizelong==%ld", static_cast<long>(bytesRequested)) + kEol;
    AppendRecord("ERROR:", lines);
}

void LogMenuWithoutItems(const char* className, int itemCount, const void* items) {
    std::string lines = std::string(" Incorrect parameters in ") + className + kEol;
    lines += std::string(" class constructor mPopupMenu(char** items, int n_items);") + kEol;
    // The pointer is only printed, not followed, so a null list can be logged too.
    lines += Printf(" n_items=%d; items=%p;", itemCount, items) + kEol;
    AppendRecord("ERROR:", lines);
}

void LogFailure(const std::string& line) {
    // The space and the line end are added here; callers pass the bare text.
    AppendRecord("ERROR:", " " + line + kEol);
}
