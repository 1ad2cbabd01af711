"""Small pixel canvas for drafting the built-in art; writes the editable .txt form."""
import csv
import math
import os
import re
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
DATA = os.path.join(ROOT, "src", "graphics", "data")
# The program's own 256-colour table; CEREBRIX_PALETTE names a CSV (index,...,r8,g8,b8) instead.
PALETTE_SOURCE = os.path.join(ROOT, "src", "platform", "palette.cpp")
PALETTE_CSV = os.environ.get("CEREBRIX_PALETTE")


def load_palette():
    pal = []
    if PALETTE_CSV:
        with open(PALETTE_CSV) as f:
            for row in csv.DictReader(f):
                pal.append((int(row["r8"]), int(row["g8"]), int(row["b8"])))
        return pal
    with open(PALETTE_SOURCE) as f:
        table = re.search(r"kVgaDac\[256 \* 3\] = \{(.*?)\};", f.read(), re.S).group(1)
    dac = [int(v) for v in re.findall(r"\d+", re.sub(r"//[^\n]*", "", table))]
    if len(dac) != 256 * 3:
        raise SystemExit("%s: expected 768 DAC values, found %d" % (PALETTE_SOURCE, len(dac)))
    # 6-bit DAC values widened to 8 bits the way the display does.
    wide = [(v << 2) | (v >> 4) for v in dac]
    return [tuple(wide[i:i + 3]) for i in range(0, len(wide), 3)]


PAL = load_palette()
HUES = ["blue", "blue-violet", "violet", "purple", "magenta", "pink", "rose", "crimson",
        "red", "red-orange", "orange", "amber", "yellow", "lime", "yellow-green", "spring",
        "green", "green-jade", "jade", "teal", "cyan", "sky", "azure", "cobalt"]
LEVELS = ["bright", "bright pastel", "pale", "", "soft", "greyish", "dark", "dusky", "dim"]


def colour_name(i):
    if i == 0:
        return "transparent"
    if i < 16:
        return ["black", "blue", "green", "cyan", "red", "magenta", "brown", "light grey",
                "dark grey", "light blue", "light green", "light cyan", "light red",
                "light magenta", "yellow", "white"][i]
    if i < 32:
        return "grey %d" % (i - 16)
    if i < 248:
        block, hue = divmod(i - 32, 24)
        return (LEVELS[block] + " " + HUES[hue]).strip()
    return "black"


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[0] * w for _ in range(h)]

    def get(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.px[y][x]
        return 0

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def paint(self, inside, colour):
        """Sets every pixel whose centre satisfies inside(x, y); colour is an index or f(x, y)."""
        for y in range(self.h):
            for x in range(self.w):
                if inside(x + 0.5, y + 0.5):
                    c = colour(x, y) if callable(colour) else colour
                    if c is not None:
                        self.px[y][x] = c

    def disk(self, cx, cy, r, colour):
        self.paint(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        self.paint(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, colour)

    def ring(self, cx, cy, r0, r1, colour):
        self.paint(lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1, colour)

    def poly(self, pts, colour):
        self.paint(lambda x, y: inside_poly(pts, x, y), colour)

    def line(self, x0, y0, x1, y1, width, colour):
        self.paint(lambda x, y: seg_dist(x, y, x0, y0, x1, y1) <= width / 2.0, colour)

    def outline(self, c, diagonal=True, only_on=(0,), skip=()):
        """Colours empty pixels next to drawn ones (a one-pixel outline)."""
        marks = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] not in only_on:
                    continue
                nb = [(1, 0), (-1, 0), (0, 1), (0, -1)]
                if diagonal:
                    nb += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
                for dx, dy in nb:
                    v = self.get(x + dx, y + dy)
                    if v not in (0, c) and v not in skip and v not in only_on:
                        marks.append((x, y))
                        break
        for x, y in marks:
            self.px[y][x] = c

    def replace(self, old, new):
        for row in self.px:
            for i, v in enumerate(row):
                if v == old:
                    row[i] = new

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                if other.px[y][x]:
                    self.set(ox + x, oy + y, other.px[y][x])

    def glyphs(self, rows, ox, oy, colour):
        """Draws rows of '#' characters as pixels; colour is an index or f(x, y)."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch == "#":
                    x, y = ox + dx, oy + dy
                    self.set(x, y, colour(x, y) if callable(colour) else colour)


def inside_poly(pts, x, y):
    inside = False
    n = len(pts)
    for i in range(n):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            xi = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
            if x < xi:
                inside = not inside
    return inside


def seg_dist(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    if dx == 0 and dy == 0:
        return math.hypot(px - x0, py - y0)
    t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))


def parse_art(rows, legend):
    c = Canvas(len(rows[0]), len(rows))
    for y, row in enumerate(rows):
        assert len(row) == c.w, (row, c.w)
        for x, ch in enumerate(row):
            c.px[y][x] = legend[ch]
    return c


CHAR_POOL = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+*=%@&$?!<>^~:;"


def pick_chars(colours):
    """A readable character per colour: '.' for transparent, initials of the colour name."""
    chars = {0: "."}
    used = {"."}
    for col in colours:
        if col == 0:
            continue
        name = colour_name(col).replace("light ", "").replace("dark ", "")
        words = [w for w in colour_name(col).split() if w]
        cands = []
        for w in reversed(words):
            cands += [w[0].lower(), w[0].upper()]
        if col >= 16 and col < 32:
            cands = ["0123456789ABCDEF"[col - 16]] + cands
        cands += list(CHAR_POOL)
        for ch in cands:
            if ch not in used and ch != "#":
                chars[col] = ch
                used.add(ch)
                break
    return chars


def write_art(kind, name, canvas, comment, extra=()):
    os.makedirs(os.path.join(DATA, kind), exist_ok=True)
    colours = []
    for row in canvas.px:
        for v in row:
            if v not in colours:
                colours.append(v)
    if 0 not in colours:
        colours.insert(0, 0)
    order = sorted(colours)
    chars = pick_chars(order)
    lines = ["# " + line for line in comment.split("\n")]
    lines += ["# " + line for line in extra]
    lines.append("size %d %d" % (canvas.w, canvas.h))
    lines.append("legend")
    for col in order:
        lines.append("%s %3d  %s" % (chars[col], col, colour_name(col)))
    lines.append("pixels")
    for row in canvas.px:
        lines.append("".join(chars[v] for v in row))
    with open(os.path.join(DATA, kind, name + ".txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


def read_art(path):
    legend = {}
    rows = []
    w = h = 0
    section = "head"
    for line in open(path):
        line = line.rstrip("\n")
        if section == "pixels":
            if len(rows) < h:
                rows.append(line)
            continue
        if not line or line.startswith("#"):
            continue
        parts = line.split()
        if parts[0] == "size":
            w, h = int(parts[1]), int(parts[2])
        elif parts[0] == "legend":
            section = "legend"
        elif parts[0] == "pixels":
            section = "pixels"
        else:
            legend[parts[0]] = int(parts[1])
    return parse_art(rows, legend)


def write_png(path, rgb_rows):
    h = len(rgb_rows)
    w = len(rgb_rows[0])
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rgb_rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))
