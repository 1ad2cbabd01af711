// The runs placed from the left as bit sets of the positions each may start at, in a word
// of 64 bits where the line fits one and of 128 otherwise.
#include "puzzle/line_fit.h"

namespace {

template <typename Bits>
Bits One() {
    return Bits{1};
}

// Positions reached from `from` by moving on over cells that may be white.
template <typename Bits>
Bits OverWhite(Bits from, Bits mayWhite) {
    return from | ((mayWhite + (from & mayWhite)) ^ mayWhite);
}

// Bit p set where bits p..p+length-1 of `bits` all are (length >= 1).
template <typename Bits>
Bits AllOfNext(Bits bits, int length) {
    int have = 1;
    for (; have * 2 <= length; have *= 2) bits &= bits >> have;
    return bits & (bits >> (length - have));
}

template <typename Bits>
bool FitsIn(const ClueLine& clue, int n, Bits mayBlack, Bits mayWhite) {
    const Bits inLine = (One<Bits>() << (n + 1)) - 1;  // positions 0..n
    const Bits upToEnd = inLine | (inLine << 1);       // and n + 1, past the last run's white
    const Bits whiteCells = mayWhite;
    const Bits mayWhiteAfter = mayWhite | (One<Bits>() << n);
    Bits reach = OverWhite(One<Bits>(), whiteCells) & inLine;
    for (const int16_t length : clue) {
        if (length > n) return false;
        const Bits starts = reach & AllOfNext(mayBlack, length) & (mayWhiteAfter >> length);
        reach = OverWhite(starts << (length + 1), whiteCells) & upToEnd;
        if (reach == 0) return false;
    }
    return (reach >> n) != 0;
}

}  // namespace

int LineFit::Longest() {
    return static_cast<int>(sizeof(Bits)) * 8 - 2;
}

bool LineFit::Load(const ClueLine& lineClue, std::span<const CellOptions> cells) {
    n = static_cast<int>(cells.size());
    if (n > Longest()) return false;
    clue = &lineClue;
    black = white = 0;
    for (int i = 0; i < n; ++i) Set(i, cells[i]);
    return true;
}

void LineFit::Set(int cell, CellOptions colour) {
    const Bits bit = Bits{1} << cell;
    black &= ~bit;
    white &= ~bit;
    if (colour == kMayBeBlack) black |= bit;
    if (colour == kMayBeWhite) white |= bit;
}

bool LineFit::Fits() const {
    const Bits cells = (Bits{1} << n) - 1;
    const Bits mayBlack = cells & ~white;
    const Bits mayWhite = cells & ~black;
    if (n <= 62) {
        return FitsIn<uint64_t>(*clue, n, static_cast<uint64_t>(mayBlack),
                                static_cast<uint64_t>(mayWhite));
    }
    return FitsIn<Bits>(*clue, n, mayBlack, mayWhite);
}
