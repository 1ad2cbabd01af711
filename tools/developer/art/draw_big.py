"""Drafts of the larger pictures: reward, results, About, Options and game-screen decorations."""
import math
import random
from canvas import Canvas, write_art, seg_dist
from font import BOLD, CAPS, DIGITS, text, width

P = "pictures"


def reward():
    c = Canvas(60, 91)
    # bottle: body, shoulders, neck
    def bottle(x, y):
        if 18 <= y <= 89 and 5 <= x <= 29:
            if y < 30:
                return 13.5 <= x <= 20.5 or (y > 25 and abs(x - 17) <= 3.5 + (y - 25) * 0.3)
            if y < 46:
                half = 3.5 + 8.5 * math.sin((y - 30) / 16 * math.pi / 2) + 0.5
                return abs(x - 17) <= half
            return abs(x - 17) <= 12.0 and (y < 87 or abs(x - 17) <= 12 - (y - 86))
        return False

    def glass_col(x, y):
        d = x - 17
        if d < -7.5:
            return 192
        if -6.5 <= d <= -4.5:
            return 72 if y > 34 else 96
        if d > 8:
            return 192
        return 120

    c.paint(bottle, glass_col)
    # gold foil over the neck and the top of the shoulders
    def foil(x, y):
        return bottle(x, y) and 18 <= y <= 36
    c.paint(foil, lambda x, y: 92 if x < 16 else (67 if x < 18.5 else (43 if x < 20 else 115)))
    c.rect(12, 35, 22, 36, 115)
    c.rect(13, 18, 21, 18, 186)
    # label with a star and a ribbon
    c.paint(lambda x, y: 52 <= y <= 74 and abs(x - 17) <= 10.5, lambda x, y: 91 if y > 53 else 67)
    c.frame(7, 52, 27, 74, 139)
    c.rect(7, 76, 27, 78, 112)
    c.rect(7, 77, 27, 77, 40)
    star = [(17 + r * math.cos(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45),
             63 - r * math.sin(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45))
            for k in range(10) for r in [6.5]]
    c.poly(star, 43)
    c.poly([(x, y) for (x, y) in star], lambda x, y: 44 if y < 62 else 43)
    c.outline(186, only_on=(91, 67))
    c.rect(12, 56, 22, 56, 139)
    c.rect(12, 71, 22, 71, 139)
    # cork flying up and right, a burst of foam
    c.poly([(36, 2), (41, 4.5), (38.5, 10.5), (33.5, 8)], 90)
    c.poly([(36, 2), (41, 4.5), (40.4, 6), (35.4, 3.5)], 66)
    c.line(34, 8.5, 38.5, 10.5, 1.0, 114)
    random.seed(7)
    for k in range(22):
        t = k / 21.0
        x = 17 + 26 * t + random.uniform(-2.5, 2.5)
        y = 16 - 20 * t + 40 * t * t + random.uniform(-2, 2)
        if c.get(int(x), int(y)) == 0:
            c.disk(x, y, 0.9 + random.random() * 1.0, random.choice([31, 30, 100, 31]))
    for x, y in [(24, 8), (28, 5), (30, 12), (45, 14), (20, 10), (50, 22)]:
        c.set(x, y, 31)
    # confetti
    for k in range(26):
        x, y = random.randint(33, 58), random.randint(16, 88)
        if c.get(x, y) == 0 and c.get(x + 1, y) == 0:
            col = random.choice([40, 44, 48, 52, 36, 42, 54])
            c.set(x, y, col)
            if k % 2:
                c.set(x + 1, y, col)
    # a flute of champagne at the bottom right
    def flute(x, y):
        if 56 <= y <= 78:
            return abs(x - 47) <= 4.0 + (y - 56) * 0.02 and (y < 76 or abs(x - 47) <= 4 - (y - 75))
        if 78 < y <= 86:
            return abs(x - 47) <= 0.7
        if 86 < y <= 89:
            return abs(x - 47) <= 2.0 + (y - 86) * 1.6
        return False
    c.paint(flute, lambda x, y: 30 if y > 85 else (100 if y < 60 else (92 if x < 46 else 68)))
    c.outline(26, only_on=(0,), skip=(31, 30, 100, 40, 44, 48, 52, 36, 42, 54))
    for x, y in [(46, 66), (48, 70), (47, 73), (45, 62)]:
        c.set(x, y, 31)
    c.outline(17, diagonal=False, only_on=(0,), skip=(31, 30, 100, 26, 40, 44, 48, 52, 36, 42, 54))
    write_art(P, "01_reward", c, "Reward picture: a champagne bottle popping its cork, with a full glass and confetti.")


def rocket():
    c = Canvas(16, 32)
    c.poly([(8, 0.5), (11, 6), (5, 6)], 40)
    c.poly([(8, 0.5), (8, 6), (5, 6)], 64)
    c.rect(5, 6, 10, 19, 31)
    c.rect(5, 6, 6, 19, 30)
    c.rect(9, 6, 10, 19, 27)
    c.rect(5, 11, 10, 12, 40)
    c.disk(8, 9, 1.3, 54)
    c.poly([(5, 14), (2, 20), (2, 22), (5, 19)], 112)
    c.poly([(11, 14), (14, 20), (14, 22), (11, 19)], 112)
    c.rect(6, 20, 9, 20, 22)
    c.outline(17, only_on=(0,))
    c.disk(8, 23.5, 1.6, 44)
    c.disk(8, 23.2, 0.9, 31)
    random.seed(3)
    for k in range(9):
        y = 25 + k * 0.8
        x = 8 + random.uniform(-2.5, 2.5) * (k / 8 + 0.4)
        c.set(int(x), int(y), random.choice([43, 42, 44, 31]))
    write_art(P, "40_rocket", c, "Results picture beside the greeting: a firework rocket taking off.")


def brain():
    c = Canvas(48, 32)
    def shape(x, y):
        d1 = ((x - 17.5) / 16.0) ** 2 + ((y - 14) / 12.5) ** 2
        d2 = ((x - 29.5) / 17.0) ** 2 + ((y - 13.5) / 12.0) ** 2
        stem = 28 <= x <= 34 and 22 <= y <= 30 and x - 28 < (y - 20)
        return d1 <= 1 or d2 <= 1 or stem
    def col(x, y):
        return 86 if y < 10 and x < 26 else (61 if y < 19 else 62)
    c.paint(shape, col)
    random.seed(11)
    folds = [[(6, 12), (10, 9), (13, 12), (17, 8)], [(20, 5), (24, 9), (28, 6), (33, 9), (37, 6)],
             [(5, 18), (9, 16), (12, 19), (16, 16), (19, 19)], [(22, 14), (26, 17), (31, 13), (35, 16), (41, 13)],
             [(10, 23), (14, 21), (18, 24), (22, 21)], [(36, 21), (40, 18), (44, 20)], [(24, 2), (24.5, 27)]]
    for pts in folds:
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.paint(lambda x, y, a=(x0, y0, x1, y1): shape(x, y) and seg_dist(x, y, *a) <= 0.6, 133)
    c.outline(109)
    c.outline(17, diagonal=False, only_on=(0,), skip=())
    c.set(9, 6, 31); c.set(10, 5, 31); c.set(11, 5, 84)
    write_art(P, "02_brain", c, "Results picture under the greeting: a pink brain, the player's own.")


def nonogram(c, pattern, ox, oy, cell, line, black, white, clue, light_clue=None):
    rows, cols = len(pattern), len(pattern[0])
    def runs(line_cells):
        out, n = [], 0
        for v in line_cells + ["."]:
            if v == "#":
                n += 1
            elif n:
                out.append(n); n = 0
        return out or [0]
    colclues = [runs([pattern[r][k] for r in range(rows)]) for k in range(cols)]
    rowclues = [runs(list(pattern[r])) for r in range(rows)]
    top = max(len(x) for x in colclues) * 6
    left = max(len(x) for x in rowclues) * 5 + 1
    gx, gy = ox + left, oy + top
    c.rect(gx, gy, gx + cols * cell, gy + rows * cell, line)
    for r in range(rows):
        for k in range(cols):
            c.rect(gx + k * cell + 1, gy + r * cell + 1, gx + (k + 1) * cell - 1, gy + (r + 1) * cell - 1,
                   black if pattern[r][k] == "#" else white)
    for k, cl in enumerate(colclues):
        for i, n in enumerate(reversed(cl)):
            text(c, str(n), gx + k * cell + (cell - 2) // 2, gy - 6 * (i + 1), clue, DIGITS)
    for r, cl in enumerate(rowclues):
        for i, n in enumerate(reversed(cl)):
            text(c, str(n), gx - 5 * (i + 1) - 0, gy + r * cell + (cell - 4) // 2, clue, DIGITS)
    return gx, gy


def about_large():
    c = Canvas(109, 50)
    heart = [".##.##.",
             "#######",
             "#######",
             ".#####.",
             "..###..",
             "...#..."]
    nonogram(c, heart, 0, 0, 7, 26, 40, 30, 1)
    # a computer mouse with its cable running to the puzzle
    m = Canvas(109, 50)
    def body(x, y):
        return ((x - 92) / 12.5) ** 2 + ((y - 32) / 16.5) ** 2 <= 1
    m.paint(body, lambda x, y: 30 if x < 89 and y < 29 else (28 if y < 39 else 27))
    m.paint(lambda x, y: body(x, y) and y < 28 and abs(x - 92) < 0.6, 24)
    m.paint(lambda x, y: body(x, y) and abs(y - 28) < 0.6, 24)
    m.paint(lambda x, y: body(x, y) and y < 28 and 80 <= x < 92 and ((x - 92) / 12.5) ** 2 + ((y - 32) / 16.5) ** 2 <= 0.78, 54)
    m.outline(17)
    m.set(84, 21, 31); m.set(85, 20, 31)
    pts = [(92, 15), (92, 9), (89, 5), (82, 3), (75, 6), (70, 11), (63, 12)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        m.paint(lambda x, y, a=(x0, y0, x1, y1): seg_dist(x, y, *a) <= 0.7 and m.get(int(x), int(y)) == 0, 22)
    c.blit(m, 0, 0)
    write_art(P, "41_about_puzzle", c, "About picture: a small solved puzzle (a heart) with its clues and the mouse it is played with.")


def about_banner():
    c = Canvas(90, 24)
    pattern = [".#.#.", "#####", "#####", ".###.", "..#.."]
    c.rect(1, 1, 22, 22, 17)
    c.rect(2, 2, 21, 21, 24)
    for r in range(5):
        for k in range(5):
            col = 40 if pattern[r][k] == "#" else 31
            c.rect(2 + k * 4, 2 + r * 4, 4 + k * 4, 4 + r * 4, col)
    c.rect(21, 2, 21, 21, 26)
    c.rect(2, 21, 21, 21, 26)
    w = width("CEREBRIX", BOLD)
    x0 = 27 + (62 - w) // 2
    text(c, "CEREBRIX", x0 + 1, 11, 120, BOLD)
    text(c, "CEREBRIX", x0, 10, 1, BOLD)
    write_art(P, "10_about_banner", c, "About banner: a solved puzzle (a heart) and the program's name,\n"
              "at the left of the title bar.")


def monitor():
    c = Canvas(32, 16)
    c.rect(5, 0, 26, 12, 26)
    c.rect(5, 0, 26, 0, 29)
    c.rect(5, 0, 5, 12, 29)
    c.rect(7, 2, 24, 10, 1)
    bars = [40, 44, 48, 52, 32, 36]
    for i, b in enumerate(bars):
        c.rect(8 + i * 3, 3, 10 + i * 3, 9, b)
    c.rect(22, 11, 24, 11, 10)
    c.rect(13, 13, 18, 13, 24)
    c.rect(10, 14, 21, 15, 26)
    c.rect(10, 15, 21, 15, 22)
    c.outline(19)
    write_art(P, "36_monitor", c, "About picture beside the display facts: a monitor showing colour bars.")


def plaque():
    c = Canvas(71, 20)
    def inside(x, y, m=0):
        return m <= x <= 71 - m and m + 0 <= y <= 20 - m and not (
            (x < 3 + m or x > 68 - m) and (y < 3 + m or y > 17 - m) and
            min((x - 3 - m) ** 2, (x - 68 + m) ** 2) + min((y - 3 - m) ** 2, (y - 17 + m) ** 2) > 9)
    c.paint(lambda x, y: inside(x, y), 186)
    c.paint(lambda x, y: inside(x, y, 1), lambda x, y: 67 if y < 10 else 115)
    c.paint(lambda x, y: inside(x, y, 2), lambda x, y: 43 if y < 8 else (42 if y > 13 else 43))
    c.paint(lambda x, y: inside(x, y, 3.2), lambda x, y: 68 if y < 8 else 44 if y < 12 else 43)
    w = width("CEREBRIX", CAPS)
    x0 = (71 - w) // 2
    text(c, "CEREBRIX", x0 + 1, 7, 67, CAPS)
    text(c, "CEREBRIX", x0, 6, 113, CAPS)
    for x in (4, 66):
        c.set(x, 9, 115); c.set(x + 1, 9, 115); c.set(x, 10, 115); c.set(x + 1, 10, 186)
        c.set(x, 9, 92)
    write_art(P, "37_name_plaque", c, "Game-screen picture under the Save button: a gold name plaque with two rivets.")


def options_clasp():
    c = Canvas(50, 10)
    c.paint(lambda x, y: 2 <= y <= 8 and (3 <= x <= 47 or (x - 3) ** 2 + (y - 5) ** 2 <= 9 or (x - 47) ** 2 + (y - 5) ** 2 <= 9),
            lambda x, y: 102 if y < 4 else (78 if y < 6 else 150))
    c.outline(17)
    for i, gem in enumerate([40, 48, 54]):
        cx = 17 + i * 8
        c.disk(cx, 5, 2.6, 17)
        c.disk(cx, 5, 1.9, gem)
        c.set(cx - 1, 4, 31)
    for x in (6, 43):
        c.set(x, 5, 150); c.set(x, 4, 31)
    write_art(P, "38_options_clasp", c, "Game Options picture on the top edge of the panel: a steel clasp set with three gems.")


def gear():
    c = Canvas(32, 32)
    def tooth(x, y):
        a = math.atan2(y - 16, x - 16)
        r = math.hypot(x - 16, y - 16)
        t = (a / (2 * math.pi) * 10) % 1.0
        outer = 14.5 if 0.15 < t < 0.6 else 11.5
        return r <= outer and r >= 4.2
    def col(x, y):
        d = (x - 16) * -0.7 + (y - 16) * -0.7
        return 102 if d > 6 else 78 if d > 1 else 150 if d > -6 else 126
    c.paint(tooth, col)
    c.ring(16, 16, 8.0, 9.0, 150)
    c.ring(16, 16, 4.2, 5.2, 126)
    c.outline(17)
    write_art(P, "39_gear", c, "Game Options picture beside the title: a steel-blue gear wheel.")


if __name__ == "__main__":
    reward(); rocket(); brain(); about_large(); about_banner(); monitor(); plaque(); options_clasp(); gear()
