// A direct-mapped table: a newer line state takes the place of an older one with its hash.
#include "puzzle/line_cache.h"

namespace {

// 2^16 slots of 40 bytes: room for the line states of a deep search, small beside the cache.
constexpr uint64_t kSlotBits = 16;

void BitsOf(std::span<const CellOptions> cells, uint64_t& mayBlack, uint64_t& mayWhite) {
    mayBlack = 0;
    mayWhite = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        mayBlack |= static_cast<uint64_t>((cells[i] & kMayBeBlack) != 0) << i;
        mayWhite |= static_cast<uint64_t>((cells[i] & kMayBeWhite) != 0) << i;
    }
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
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i] = static_cast<CellOptions>(((slot.white >> i & 1) ? kMayBeWhite : 0) |
                                            ((slot.black >> i & 1) ? kMayBeBlack : 0));
    }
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
