"""Drafts of the small pictures: marks, stars, frame sets, day and night, file pictures."""
from canvas import Canvas, write_art

P = "pictures"


def tick(c, pts, width, body, edge=None):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, width, body)
    if edge:
        c.outline(edge)


def right_mark():
    c = Canvas(16, 16)
    tick(c, [(3.6, 8.4), (6.8, 11.6), (12.6, 4.2)], 2.6, 48, 120)
    c.paint(lambda x, y: False, 0)
    write_art(P, "04_right_mark", c, "Right-mark: a green tick with a dark outline, reads on black and white cells.\n"
              "Row 0 and column 0 lie under the cell bevel.")


def wrong_mark():
    c = Canvas(16, 16)
    c.line(4.6, 4.6, 11.4, 11.4, 2.6, 40)
    c.line(11.4, 4.6, 4.6, 11.4, 2.6, 40)
    c.outline(112)
    write_art(P, "05_wrong_mark", c, "Wrong-mark: a red cross with a dark outline, reads on black and white cells.\n"
              "Row 0 and column 0 lie under the cell bevel.")


def check_tick():
    c = Canvas(16, 16)
    tick(c, [(4.8, 8.6), (7.2, 11.0), (11.6, 5.2)], 2.2, 31)
    for y in range(15, -1, -1):
        for x in range(15, -1, -1):
            if c.get(x, y) == 31 and c.get(x + 1, y + 1) == 0:
                c.set(x + 1, y + 1, 17)
    write_art(P, "06_check_tick", c, "Check-list mark of a set box: a white tick with a shadow, on the blue oval.")


def check_clear():
    c = Canvas(16, 16)
    c.line(6.0, 6.0, 10.0, 10.0, 1.8, 88)
    c.line(10.0, 6.0, 6.0, 10.0, 1.8, 88)
    for y in range(15, -1, -1):
        for x in range(15, -1, -1):
            if c.get(x, y) == 88 and c.get(x + 1, y + 1) == 0:
                c.set(x + 1, y + 1, 184)
    write_art(P, "07_check_clear", c, "Check-list mark of a clear box: a small pale cross with a shadow, on the red oval.")


def day():
    c = Canvas(20, 20)
    import math
    for k in range(8):
        a = k * math.pi / 4
        c.line(10 + 6.6 * math.cos(a), 10 + 6.6 * math.sin(a), 10 + 9.2 * math.cos(a), 10 + 9.2 * math.sin(a),
               1.5 if k % 2 == 0 else 1.3, 42 if k % 2 else 43)
    c.disk(10, 10, 5.6, 42)
    c.disk(10, 10, 4.8, 43)
    c.disk(9.4, 9.4, 3.6, 44)
    c.disk(8.4, 8.2, 1.6, 92)
    write_art(P, "08_day", c, "Day picture: the sun with eight rays.")


def night():
    c = Canvas(20, 20)
    c.paint(lambda x, y: (x - 9) ** 2 + (y - 10) ** 2 <= 7.2 ** 2 and (x - 12.6) ** 2 + (y - 7.8) ** 2 > 6.2 ** 2, 67)
    c.paint(lambda x, y: (x - 9) ** 2 + (y - 10) ** 2 <= 6.0 ** 2 and (x - 12.0) ** 2 + (y - 8.4) ** 2 > 6.4 ** 2, 92)
    c.outline(139, diagonal=False)
    for (x, y) in [(16, 13), (15, 4)]:
        c.set(x, y, 31)
        for dx, dy in [(1, 0), (-1, 0), (0, 1), (0, -1)]:
            c.set(x + dx, y + dy, 102)
    c.set(12, 17, 29)
    write_art(P, "09_night", c, "Night picture: a crescent moon with two stars.")


def small_star():
    c = Canvas(5, 5)
    c.disk(2.5, 2.5, 2.5, 26)
    c.disk(2.5, 2.5, 1.6, 29)
    c.set(2, 2, 31)
    c.set(1, 1, 30)
    write_art(P, "11_small_star", c, "Small star: a filled circle, also the beads of the field size dialog's frame.")


def large_star():
    rows = ["...a...",
            "...b...",
            "..cbc..",
            "abbWbba",
            "..cbc..",
            "...b...",
            "...a..."]
    legend = {".": 0, "a": 43, "b": 92, "c": 67, "W": 31}
    c = Canvas(7, 7)
    for y, r in enumerate(rows):
        for x, ch in enumerate(r):
            c.px[y][x] = legend[ch]
    write_art(P, "45_large_star", c, "Larger star: a bright four-pointed star.")


def frame_set(first, names, size, long_edge, lit, shade, comment, corner=None):
    """Edges keep one profile along their length; corners continue it with a mitre."""
    n = size
    top = Canvas(long_edge or n, n)
    right = Canvas(n, long_edge or n)
    bottom = Canvas(long_edge or n, n)
    left = Canvas(n, long_edge or n)
    for y in range(n):
        for x in range(top.w):
            top.px[y][x] = lit[y]
            bottom.px[y][x] = shade[n - 1 - y]
    for y in range(right.h):
        for x in range(n):
            right.px[y][x] = shade[n - 1 - x]
            left.px[y][x] = lit[x]
    tr, br, bl, tl = Canvas(n, n), Canvas(n, n), Canvas(n, n), Canvas(n, n)
    for y in range(n):
        for x in range(n):
            tl.px[y][x] = lit[min(x, y)]
            br.px[y][x] = shade[min(n - 1 - x, n - 1 - y)]
            # Top-right: the top owns the diagonal; bottom-left: the bottom owns it.
            tr.px[y][x] = lit[y] if y <= n - 1 - x else shade[n - 1 - x]
            bl.px[y][x] = lit[x] if x < n - 1 - y else shade[n - 1 - y]
    if corner:
        for piece in (tr, br, bl, tl):
            corner(piece)
    pieces = [top, tr, right, br, bottom, bl, left, tl]
    for k, (piece, name) in enumerate(zip(pieces, names)):
        write_art(P, "%02d_%s" % (first + k, name), piece, comment)


NAMES = ["top", "top_right", "right", "bottom_right", "bottom", "bottom_left", "left", "top_left"]


def frames():
    frame_set(12, ["panel_frame_" + n for n in NAMES], 4, None,
              [17, 102, 78, 126], [17, 126, 150, 126],
              "Frame set of the dialog panels: a raised steel-blue bevel, lit from the top left.")
    frame_set(20, ["border_" + n for n in NAMES], 5, None,
              [186, 67, 43, 115, 186], [186, 115, 43, 67, 186],
              "Frame set of the game screen border: a gold rail, lit from above.")


def long_frames():
    """Field frame: gold bars with a joint between tiles and square rivet plates at the corners."""
    lit = [186, 67, 43, 115, 186]

    def bar(length, horizontal):
        """A bar with bevelled ends: neighbours meet in a small notch."""
        c = Canvas(length, 5) if horizontal else Canvas(5, length)
        for t in range(length):
            for s in range(5):
                end = t == 0 or t == length - 1
                if end and s in (0, 4):
                    continue
                col = lit[s]
                if end:
                    col = 115 if s != 1 else 43
                elif t == 1 and s in (1, 2):
                    col = 92
                if horizontal:
                    c.px[s][t] = col
                else:
                    c.px[t][s] = col
        return c

    def plate():
        rows = ["dddde",
                "dLLme",
                "dLWse",
                "dmsse",
                "eeeee"]
        legend = {"d": 186, "e": 186, "L": 67, "m": 43, "W": 92, "s": 115}
        c = Canvas(5, 5)
        for y, r in enumerate(rows):
            for x, ch in enumerate(r):
                c.px[y][x] = legend[ch]
        return c

    pieces = [bar(15, True), plate(), bar(15, False), plate(), bar(15, True), plate(), bar(15, False), plate()]
    for k, (piece, name) in enumerate(zip(pieces, NAMES)):
        write_art(P, "%02d_field_frame_%s" % (28 + k, name), piece,
                  "Frame set of the playing field: gold bars meeting in small notches and rivet plates\n"
                  "at the corners (edge tiles 15 long, corners 5 x 5).")


def load_picture():
    c = Canvas(16, 16)
    # folder back with its tab
    c.rect(1, 6, 6, 7, 115)
    c.rect(1, 7, 13, 14, 115)
    # front flap, tilted open
    c.poly([(1, 15), (3.5, 9), (15.5, 9), (13, 15)], 43)
    c.poly([(3.5, 9), (15.5, 9), (15.1, 10), (3.1, 10)], 67)
    c.outline(186)
    # green arrow out of the folder
    c.poly([(9.5, 0.5), (13.5, 4.5), (11.2, 4.5), (11.2, 8.2), (7.8, 8.2), (7.8, 4.5), (5.5, 4.5)], 47)
    c.set(9, 1, 96)
    c.set(9, 2, 72)
    c.outline(120, only_on=(0,))
    write_art(P, "42_load", c, "Load picture: a green arrow coming out of an open folder.")


def save_picture():
    c = Canvas(16, 16)
    c.poly([(1, 1), (13.5, 1), (15, 2.5), (15, 15), (1, 15)], 1)
    c.rect(2, 1, 13, 1, 9)
    c.rect(1, 1, 1, 14, 9)
    c.rect(4, 1, 11, 5, 28)
    c.rect(9, 2, 10, 4, 20)
    c.rect(3, 8, 13, 14, 31)
    c.rect(3, 8, 13, 8, 29)
    c.rect(5, 10, 11, 10, 26)
    c.rect(5, 12, 11, 12, 26)
    c.outline(16)
    write_art(P, "43_save", c, "Save picture: a blue diskette with its shutter and label.")


def error_picture():
    c = Canvas(16, 16)
    c.disk(8, 8, 7.2, 112)
    c.disk(8, 8, 6.4, 40)
    c.disk(7.2, 7.0, 4.6, 64)
    c.disk(8, 8, 6.4, lambda x, y: None if (x - 7.2) ** 2 + (y - 7) ** 2 < 4.6 ** 2 else 40)
    c.line(5.2, 5.2, 10.8, 10.8, 2.2, 31)
    c.line(10.8, 5.2, 5.2, 10.8, 2.2, 31)
    c.outline(16)
    write_art(P, "44_error", c, "Error picture: a white cross on a red disc.")


if __name__ == "__main__":
    right_mark(); wrong_mark(); check_tick(); check_clear(); day(); night()
    small_star(); large_star(); frames(); long_frames()
    load_picture(); save_picture(); error_picture()
