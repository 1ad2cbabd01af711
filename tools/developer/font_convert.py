#!/usr/bin/env python3
"""One-off converter: Terminus console fonts (PSF2) to the editable glyph sheets of the
built-in fonts. The sheets it writes are the source of truth and may be edited by hand
afterwards; this script is kept to show where they came from.

usage: font_convert.py CONSOLEFONTS_DIR OUT_DIR
CONSOLEFONTS_DIR holds FullCyrSlav-Terminus12x6.psf.gz and FullCyrSlav-TerminusBold24x12.psf.gz
(Debian package console-setup-linux).
"""
import gzip
import os
import struct
import sys

# Code page 866 below 0x80 as shown on screen: the symbols of the control codes.
LOW_SYMBOLS = "\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼▶◀↕‼¶§▬↨↑↓→←∟↔▲▼"
FALLBACK = {"►": "▶", "◄": "◀"}


def load_psf(path):
    data = gzip.open(path).read()
    if data[:4] != b"\x72\xb5\x4a\x86":
        raise SystemExit(path + ": not a PSF2 font")
    _, hsize, flags, count, size, height, width = struct.unpack("<7I", data[4:32])
    glyphs = [data[hsize + i * size:hsize + (i + 1) * size] for i in range(count)]
    table = data[hsize + count * size:]
    umap = {}
    pos = 0
    for g in range(count if flags & 1 else 0):
        end = table.index(b"\xff", pos)
        for ch in table[pos:end].split(b"\xfe")[0].decode("utf8"):
            umap.setdefault(ord(ch), g)
        pos = end + 1
    per_row = (width + 7) // 8

    def rows(ch):
        g = glyphs[umap[ord(ch)]]
        out = []
        for r in range(height):
            v = int.from_bytes(g[r * per_row:(r + 1) * per_row], "big")
            out.append([(v >> (per_row * 8 - 1 - c)) & 1 for c in range(width)])
        return out

    return width, height, umap, rows


def char_of(code):
    if code < 0x20:
        return LOW_SYMBOLS[code]
    if code == 0x7F:
        return "⌂"
    return bytes([code]).decode("cp866")


# ---- Box drawing, shades and blocks by rule, so neighbouring cells join up -----------

# (up, down, left, right): 0 none, 1 single, 2 double, for 0xB3-0xDA.
BOX = {
    0xB3: (1, 1, 0, 0), 0xB4: (1, 1, 1, 0), 0xB5: (1, 1, 2, 0), 0xB6: (2, 2, 1, 0),
    0xB7: (0, 2, 1, 0), 0xB8: (0, 1, 2, 0), 0xB9: (2, 2, 2, 0), 0xBA: (2, 2, 0, 0),
    0xBB: (0, 2, 2, 0), 0xBC: (2, 0, 2, 0), 0xBD: (2, 0, 1, 0), 0xBE: (1, 0, 2, 0),
    0xBF: (0, 1, 1, 0), 0xC0: (1, 0, 0, 1), 0xC1: (1, 0, 1, 1), 0xC2: (0, 1, 1, 1),
    0xC3: (1, 1, 0, 1), 0xC4: (0, 0, 1, 1), 0xC5: (1, 1, 1, 1), 0xC6: (1, 1, 0, 2),
    0xC7: (2, 2, 0, 1), 0xC8: (2, 0, 0, 2), 0xC9: (0, 2, 0, 2), 0xCA: (2, 0, 2, 2),
    0xCB: (0, 2, 2, 2), 0xCC: (2, 2, 0, 2), 0xCD: (0, 0, 2, 2), 0xCE: (2, 2, 2, 2),
    0xCF: (1, 0, 2, 2), 0xD0: (2, 0, 1, 1), 0xD1: (0, 1, 2, 2), 0xD2: (0, 2, 1, 1),
    0xD3: (2, 0, 0, 1), 0xD4: (1, 0, 0, 2), 0xD5: (0, 1, 0, 2),
    0xD6: (0, 2, 0, 1), 0xD7: (2, 2, 1, 1), 0xD8: (1, 1, 2, 2), 0xD9: (1, 0, 1, 0),
    0xDA: (0, 1, 0, 1),
}


def box_glyph(code, width, height, stroke):
    """Arms from the centre to the edges; each rail of an arm stops where it meets a
    rail running across it, so corners and junctions close like the single-cell originals."""
    up, down, left, right = BOX[code]
    cx = width // 2 - (stroke + 1) // 2
    cy = height // 2 - (stroke + 1) // 2
    cols = {1: [cx], 2: [cx - stroke, cx + stroke]}
    rows = {1: [cy], 2: [cy - stroke, cy + stroke]}
    g = [[0] * width for _ in range(height)]

    def mark(x, y):
        g[y][x] = 1

    def arm_rails(kind, first, across_before, across_after, other, across_kinds, spots,
                  length, run):
        # first: the arm starts at index 0 (top or left edge); across_*: the arms on either
        # side of it; other: the arm continuing it straight on.
        for i, pos in enumerate(spots[kind]):
            sides = [across_before, across_after] if kind == 1 else [[across_before, across_after][i]]
            present = [k for k in sides if k]
            if kind == 1:
                stop = None if other or not any(across_kinds) else ("near" if len(present) == 2 else "far")
            else:
                stop = "near" if present else (None if other else "far")
            if stop is None:
                run(pos, 0, length - 1)
                continue
            kinds = present if stop == "near" else [k for k in across_kinds if k]
            hits = sorted(set(p for k in kinds for p in spots_across[k]))
            target = hits[0] if (stop == "near") == first else hits[-1]
            if first:
                run(pos, 0, target + stroke - 1)
            else:
                run(pos, target, length - 1)

    def vrun(col, y0, y1):
        for y in range(y0, y1 + 1):
            for c in range(col, col + stroke):
                mark(c, y)

    def hrun(row, x0, x1):
        for x in range(x0, x1 + 1):
            for r in range(row, row + stroke):
                mark(x, r)

    spots_across = rows
    for kind, first, other in ((up, True, down), (down, False, up)):
        if kind:
            arm_rails(kind, first, left, right, other, (left, right), cols, height, vrun)
    spots_across = cols
    for kind, first, other in ((left, True, right), (right, False, left)):
        if kind:
            arm_rails(kind, first, up, down, other, (up, down), rows, width, hrun)
    return g


def shade_glyph(code, width, height):
    def light(x, y):
        return x % 4 == (y % 2) * 2

    def on(x, y):
        if code == 0xB0:
            return light(x, y)
        if code == 0xB1:
            return (x + y) % 2 == 0
        return not light(x + 1, y)

    return [[1 if on(x, y) else 0 for x in range(width)] for y in range(height)]


def block_glyph(code, width, height):
    def on(x, y):
        return {0xDB: True, 0xDC: y >= height // 2, 0xDD: x < width // 2,
                0xDE: x >= width // 2, 0xDF: y < height // 2}[code]
    return [[1 if on(x, y) else 0 for x in range(width)] for y in range(height)]


# ---- Fitting the Terminus faces into the fixed cells ------------------------------

def squeeze_small(src):
    """A 6 x 12 Terminus glyph into 8 x 8: capitals 7 rows, x-height 5, one descender row."""
    blank = [0] * 6
    # Accented capitals keep their mark on the top row and lose two body rows instead.
    if any(src[0]) or any(src[1]):
        mark = src[0] if any(src[0]) else src[1]
        body = [r[:] for r in src[2:10]]
        body = drop_rows(body, 2, range(2, 8))
        rows = [mark] + body + [descender(src)]
    else:
        body = [r[:] for r in src[2:10]]
        body = drop_rows(body, 1, range(2, 8))
        rows = body + [descender(src)]
    out = []
    for r in rows:
        out.append([0] + r + [0])
    assert len(out) == 8, len(out)
    return out


def descender(src):
    lower, lowest = src[10], src[11]
    return lowest if any(lowest) else lower


def drop_rows(rows, count, zone):
    for _ in range(count):
        prefer = sorted(zone, key=lambda r: abs(r - 4.5))
        victim = None
        for r in prefer:
            if r < len(rows) and ((r + 1 < len(rows) and rows[r] == rows[r + 1]) or
                                  (r > 0 and rows[r] == rows[r - 1])):
                victim = r
                break
        if victim is not None:
            del rows[victim]
        else:
            best = min((r for r in prefer if r + 1 < len(rows)),
                       key=lambda r: sum(a != b for a, b in zip(rows[r], rows[r + 1])))
            rows[best] = [a | b for a, b in zip(rows[best], rows[best + 1])]
            del rows[best + 1]
        zone = range(zone.start, zone.stop - 1)
    return rows


def centre_large(src):
    return [[0, 0] + r + [0, 0] for r in src]


def write_sheet(path, title, width, height, glyphs):
    with open(path, "w") as f:
        f.write("# " + title + "\n")
        f.write("# One block per byte value: its code, then the rows, '#' drawn and '.' clear.\n")
        f.write("# Byte values without a block have empty glyphs.\n")
        f.write(f"width {width}\nrows {height}\n")
        for code in sorted(glyphs):
            f.write(f"\n0x{code:02X}\n")
            for r in glyphs[code]:
                f.write("".join("#" if v else "." for v in r) + "\n")


def main():
    fonts_dir, out_dir = sys.argv[1], sys.argv[2]
    sw, sh, smap, srows = load_psf(os.path.join(fonts_dir, "FullCyrSlav-Terminus12x6.psf.gz"))
    lw, lh, lmap, lrows = load_psf(os.path.join(fonts_dir, "FullCyrSlav-TerminusBold24x12.psf.gz"))
    assert (sw, sh, lw, lh) == (6, 12, 12, 24)

    standard = {}
    for code in range(1, 0xFF):
        if code == 0x20:
            continue
        if 0xB0 <= code <= 0xB2:
            standard[code] = shade_glyph(code, 8, 8)
        elif code in BOX:
            standard[code] = box_glyph(code, 8, 8, 1)
        elif 0xDB <= code <= 0xDF:
            standard[code] = block_glyph(code, 8, 8)
        else:
            ch = FALLBACK.get(char_of(code), char_of(code))
            if ord(ch) in smap:
                standard[code] = squeeze_small(srows(ch))
            else:
                print("standard: no glyph for 0x%02X %s" % (code, ch))

    large_codes = [0x1E, 0x1F] + list(range(0x21, 0xDB)) + list(range(0xE0, 0x100))
    large = {}
    for code in large_codes:
        if 0xB0 <= code <= 0xB2:
            large[code] = shade_glyph(code, 16, 24)
        elif code in BOX:
            large[code] = box_glyph(code, 16, 24, 2)
        else:
            ch = char_of(code)
            if ord(ch) in lmap:
                large[code] = centre_large(lrows(ch))
            else:
                print("large: no glyph for 0x%02X %s" % (code, ch))

    write_sheet(os.path.join(out_dir, "standard.txt"),
                "Standard font, 8 x 8, code page 866. Letters converted from Terminus Font "
                "(see LICENSE-terminus.txt); pseudo-graphics drawn to join up.", 8, 8, standard)
    write_sheet(os.path.join(out_dir, "large.txt"),
                "Large font, 16 x 24, code page 866. Letters converted from Terminus Font "
                "(see LICENSE-terminus.txt); pseudo-graphics drawn to join up.", 16, 24, large)


if __name__ == "__main__":
    main()
