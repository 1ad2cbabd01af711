// "error.log": appended records of internal failures, each with a machine header.
#pragma once

#include <cstdint>
#include <string>

inline constexpr char kErrorLogName[] = "error.log";

// The five header lines, separated by CR LF, without a line end after the last.
std::string FormatLogHeader();
void FormatLogHeader(char* buffer);  // buffer of at least kLogHeaderMax bytes; null ignored
inline constexpr std::size_t kLogHeaderMax = 512;

// The three records. Each appends one record; an unwritable log drops it silently.
void LogConfigFormatError(const char* fileName, const uint8_t* versionBytes, int byteCount,
                          bool streamError);
void LogPopupNoMemory(const char* className, int16_t left, int16_t top, int16_t right,
                      int16_t bottom, int32_t bytesRequested);
void LogMenuWithoutItems(const char* className, int itemCount, const void* items);
// A record of one own line (without its leading space), for failures the player must hear of
// after the screen is gone, or that keep something locked.
void LogFailure(const std::string& line);
