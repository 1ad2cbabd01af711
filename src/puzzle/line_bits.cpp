// Placements as bit sets over positions 0..n+1. reach[j] holds the positions where run j may
// start: the cells before it can hold runs 0..j-1, each closed by a white cell. The same sets
// are made for the reversed line, and a start is kept where both sides fit.
#include "puzzle/line_bits.h"

#include <array>
#include <cstdint>

namespace {

using Bits = uint64_t;

// Room for the runs of a line of kBitLineLongest cells, and one more set.
constexpr int kMostRuns = (kBitLineLongest + 1) / 2 + 1;

struct Line {
    int n = 0;
    Bits mayBlack = 0;
    Bits mayWhite = 0;  // with the white cell that follows the line, at n
};

// Positions reached from `from` by moving on over cells that may be white.
Bits OverWhite(Bits from, Bits mayWhite) {
    return from | ((mayWhite + (from & mayWhite)) ^ mayWhite);
}

// Bit p set where bits p..p+length-1 of `bits` all are (length >= 1), by doubling.
Bits AllOfNext(Bits bits, int length) {
    int have = 1;
    for (; have * 2 <= length; have *= 2) bits &= bits >> have;
    return bits & (bits >> (length - have));
}

// Bits p..p+length-1 set for each bit p of `bits` (length >= 1).
Bits Spread(Bits bits, int length) {
    int have = 1;
    for (; have * 2 <= length; have *= 2) bits |= bits << have;
    return bits | (bits << (length - have));
}

// Starts where a run of `length` fits: black cells, then one that may be white.
Bits RunFits(const Line& line, int length) {
    return AllOfNext(line.mayBlack, length) & (line.mayWhite >> length);
}

// reach[0..k] of `line` for runs `lengths` (k of them); false when no placement fits.
bool Reach(const Line& line, const int16_t* lengths, int k, int step,
           std::array<Bits, kMostRuns + 1>& reach) {
    const Bits inLine = (Bits{1} << (line.n + 1)) - 1;  // positions 0..n
    const Bits whiteCells = line.mayWhite & ((Bits{1} << line.n) - 1);
    reach[0] = OverWhite(1, whiteCells) & inLine;
    for (int j = 0; j < k; ++j) {
        const int length = lengths[j * step];
        const Bits starts = reach[j] & RunFits(line, length);
        reach[j + 1] = OverWhite(starts << (length + 1), whiteCells) & (inLine | (inLine << 1));
        if (reach[j + 1] == 0) return false;
    }
    return (reach[k] >> line.n) != 0;  // the line ends at n, or the last run's white does
}

Bits Reverse(Bits bits) {
    bits = (bits >> 1 & 0x5555555555555555u) | (bits & 0x5555555555555555u) << 1;
    bits = (bits >> 2 & 0x3333333333333333u) | (bits & 0x3333333333333333u) << 2;
    bits = (bits >> 4 & 0x0f0f0f0f0f0f0f0fu) | (bits & 0x0f0f0f0f0f0f0f0fu) << 4;
    bits = (bits >> 8 & 0x00ff00ff00ff00ffu) | (bits & 0x00ff00ff00ff00ffu) << 8;
    bits = (bits >> 16 & 0x0000ffff0000ffffu) | (bits & 0x0000ffff0000ffffu) << 16;
    return bits >> 32 | bits << 32;
}

// Position p of the reversed line as position n - p of the line.
Bits Mirror(Bits bits, int n) {
    return Reverse(bits) >> (63 - n);
}

}  // namespace

bool SolveLineBits(const ClueLine& clue, std::span<CellOptions> cells) {
    const int n = static_cast<int>(cells.size());
    const int k = static_cast<int>(clue.size());
    if (n > kBitLineLongest || k > kMostRuns) return false;
    // A run longer than the line fits nowhere, and its shifts would run past the word.
    for (const int16_t length : clue) {
        if (length > n) return false;
    }
    Line forward{n, 0, Bits{1} << n}, backward{n, 0, Bits{1} << n};
    for (int i = 0; i < n; ++i) {
        if (cells[i] & kMayBeBlack) {
            forward.mayBlack |= Bits{1} << i;
            backward.mayBlack |= Bits{1} << (n - 1 - i);
        }
        if (cells[i] & kMayBeWhite) {
            forward.mayWhite |= Bits{1} << i;
            backward.mayWhite |= Bits{1} << (n - 1 - i);
        }
    }
    std::array<Bits, kMostRuns + 1> before{}, after{};
    if (!Reach(forward, clue.data(), k, 1, before)) return false;
    if (!Reach(backward, k > 0 ? &clue[k - 1] : clue.data(), k, -1, after)) return false;

    const Bits cellsMask = (Bits{1} << n) - 1;
    Bits black = 0, white = 0;
    for (int j = 0; j <= k; ++j) {
        // Cell i white between runs j-1 and j: i + 1 reached before, n - i reached after.
        white |= (before[j] >> 1) & Mirror(after[k - j], n);
        if (j == k) break;
        const int length = clue[j];
        // Run j at s: s reached before, and the cells from s + length on hold the rest.
        const Bits starts =
            before[j] & RunFits(forward, length) & (Mirror(after[k - 1 - j], n) >> length);
        black |= Spread(starts, length);
    }
    black &= cellsMask;
    white &= cellsMask;
    for (int i = 0; i < n; ++i) {
        cells[i] = static_cast<CellOptions>(((white >> i & 1) ? kMayBeWhite : 0) |
                                            ((black >> i & 1) ? kMayBeBlack : 0));
    }
    return true;
}
