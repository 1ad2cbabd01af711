// A direct-mapped table: a newer line state takes the place of an older one with its hash.
#include "puzzle/line_cache.h"

#include <array>
#include <cstring>

namespace {

// 2^14 slots of 40 bytes: most lines met again are found, and the table stays in the
// processor's nearer caches, where a lookup is cheaper than solving the line.
constexpr uint64_t kSlotBits = 14;

constexpr uint64_t kLowBits = 0x0101010101010101u;

// Bit 0 of each of 8 bytes, as 8 bits: each byte's bit lands alone in the top byte.
uint64_t Gather(uint64_t bytes) {
    return ((bytes & kLowBits) * 0x0102040810204080u) >> 56;
}

// 8 bits as bytes of 0 or 1.
uint64_t Scatter(uint64_t bits) {
    const uint64_t picked = (bits * kLowBits) & 0x8040201008040201u;
    return (((picked + 0x7F7F7F7F7F7F7F7Fu) | picked) >> 7) & kLowBits;
}

// Eight cells at a time, for the cache is looked up on every line the search solves.
void BitsOf(std::span<const CellOptions> cells, uint64_t& mayBlack, uint64_t& mayWhite) {
    std::array<uint8_t, LineCache::kLongest> padded{};
    std::memcpy(padded.data(), cells.data(), cells.size());
    mayBlack = 0;
    mayWhite = 0;
    for (size_t i = 0; i < cells.size(); i += 8) {
        uint64_t bytes = 0;
        std::memcpy(&bytes, &padded[i], 8);
        mayWhite |= Gather(bytes) << i;
        mayBlack |= Gather(bytes >> 1) << i;
    }
}

void CellsOf(uint64_t black, uint64_t white, std::span<CellOptions> cells) {
    std::array<uint8_t, LineCache::kLongest> padded{};
    for (size_t i = 0; i < cells.size(); i += 8) {
        const uint64_t bytes = Scatter((white >> i) & 0xFF) | Scatter((black >> i) & 0xFF) << 1;
        std::memcpy(&padded[i], &bytes, 8);
    }
    std::memcpy(cells.data(), padded.data(), cells.size());
}

}  // namespace

void LineCache::Enable() {
    if (slots.empty()) slots.resize(size_t{1} << kSlotBits);
}

LineCache::Slot& LineCache::SlotOf(uint32_t line, uint64_t mayBlack, uint64_t mayWhite) {
    uint64_t hash = mayBlack * 0x9E3779B97F4A7C15u;
    hash ^= (mayWhite + line) * 0xC2B2AE3D27D4EB4Fu;
    hash ^= hash >> 29;
    hash *= 0x165667B19E3779F9u;
    return slots[hash >> (64 - kSlotBits)];
}

bool LineCache::Find(uint32_t line, std::span<CellOptions> cells, bool& fits) {
    BitsOf(cells, lastBlack, lastWhite);
    const Slot& slot = SlotOf(line, lastBlack, lastWhite);
    if (slot.line != line || slot.mayBlack != lastBlack || slot.mayWhite != lastWhite) {
        return false;
    }
    fits = (slot.black | slot.white) != 0;
    if (!fits) return true;
    CellsOf(slot.black, slot.white, cells);
    return true;
}

void LineCache::Keep(uint32_t line, std::span<const CellOptions> after, bool fits) {
    Slot& slot = SlotOf(line, lastBlack, lastWhite);
    slot.line = line;
    slot.mayBlack = lastBlack;
    slot.mayWhite = lastWhite;
    slot.black = 0;
    slot.white = 0;
    if (fits) BitsOf(after, slot.black, slot.white);
}
