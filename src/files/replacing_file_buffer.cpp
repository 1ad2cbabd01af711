// What a replacing file does alike on every system: gather the bytes, then finish and rename.
#include "files/replacing_file.h"

void ReplacingFile::PutByte(uint8_t byte) {
    if (!failed) bytes.push_back(byte);
}

void ReplacingFile::PutWord(int16_t word) {
    const auto bits = static_cast<uint16_t>(word);
    PutByte(static_cast<uint8_t>(bits & 0xFF));
    PutByte(static_cast<uint8_t>(bits >> 8));
}

void ReplacingFile::PutBytes(const void* data, std::size_t count) {
    const auto* first = static_cast<const uint8_t*>(data);
    if (!failed && count > 0) bytes.insert(bytes.end(), first, first + count);
}

bool ReplacingFile::Rename() {
    if (!finished || !MoveIntoPlace(temporary, target)) return false;
    temporary.clear();
    return true;
}

bool ReplacingFile::Commit() {
    return Finish() && Rename();
}
