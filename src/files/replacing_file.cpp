// A file written beside the one it replaces and put in its place only when complete.
#include "files/replacing_file.h"

ReplacingFile::ReplacingFile(const std::string& fileName)
    : target(fileName), temporary(fileName + ".tmp") {
    if (!fileName.empty()) stream = std::fopen(temporary.c_str(), "wb");
}

ReplacingFile::~ReplacingFile() {
    if (!stream) return;
    std::fclose(stream);
    std::remove(temporary.c_str());
}

bool ReplacingFile::Failed() const {
    return !stream || std::ferror(stream);
}

void ReplacingFile::PutByte(uint8_t byte) {
    if (!Failed()) std::fputc(byte, stream);
}

void ReplacingFile::PutWord(int16_t word) {
    const auto bits = static_cast<uint16_t>(word);
    PutByte(static_cast<uint8_t>(bits & 0xFF));
    PutByte(static_cast<uint8_t>(bits >> 8));
}

void ReplacingFile::PutBytes(const void* bytes, std::size_t count) {
    if (!Failed() && count > 0) std::fwrite(bytes, 1, count, stream);
}

bool ReplacingFile::Commit() {
    if (!stream) return false;
    const bool written = std::fflush(stream) == 0 && !std::ferror(stream);
    const bool closed = std::fclose(stream) == 0;
    stream = nullptr;
    if (written && closed && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}
