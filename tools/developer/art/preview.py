"""Quick preview of the art straight from the .txt files (the real contact sheet is built by cmake)."""
import glob
import os
import sys
from canvas import DATA, PAL, Canvas, read_art, write_png

SCALE = int(os.environ.get("SCALE", "4"))
# Where each picture is seen: its background colour there.
BACKGROUND = {1: 0, 2: 27, 3: 0, 8: 205, 9: 205, 10: 15, 11: 0, 36: 15, 37: 205, 38: 247, 39: 0,
              40: 0, 41: 15, 42: 7, 43: 7, 44: 7, 45: 0}


def frame(screen, pieces, left, top, right, bottom):
    t, tr, r, br, b, bl, l, tl = pieces
    x = left + tl.w
    while x < right - t.w:
        screen.blit(t, x, top); x += t.w
    screen.blit(tr, right - tr.w, top)
    y = top + tr.h
    while y < bottom - r.h:
        screen.blit(r, right - r.w, y); y += r.h
    screen.blit(br, right - br.w, bottom - br.h)
    x = right - br.w - b.w
    while x > left:
        screen.blit(b, x, bottom - b.h); x -= b.w
    screen.blit(bl, left, bottom - bl.h)
    y = bottom - bl.h - l.h
    while y > top:
        screen.blit(l, left, y); y -= l.h
    screen.blit(tl, left, top)


def main(out):
    pics = {}
    for path in glob.glob(os.path.join(DATA, "pictures", "*.txt")):
        pics[int(os.path.basename(path).split("_")[0])] = read_art(path)
    W, H = 330, 260
    s = Canvas(W, H)
    s.rect(0, 0, W - 1, H - 1, 19)
    x, y, rowh = 2, 2, 0
    for n in sorted(pics):
        p = pics[n]
        if x + p.w + 4 > W:
            x, y, rowh = 2, y + rowh + 4, 0
        s.rect(x - 1, y - 1, x + p.w, y + p.h, BACKGROUND.get(n, 0))
        s.blit(p, x, y)
        x += p.w + 4
        rowh = max(rowh, p.h)
    y += rowh + 6
    # frames at several lengths
    for first, bg, fill in [(12, 0, 247), (20, 205, 205), (28, 205, 29)]:
        pieces = [pics.get(first + k) for k in range(8)]
        if any(p is None for p in pieces):
            continue
        fx = 2
        for wdt, hgt in [(23, 19), (37, 26), (52, 33)]:
            s.rect(fx, y, fx + wdt, y + hgt, bg)
            s.rect(fx + 5, y + 5, fx + wdt - 5, y + hgt - 5, fill)
            frame(s, pieces, fx, y, fx + wdt, y + hgt)
            fx += wdt + 6
        y += 40
    if 11 in pics:
        s.rect(2, y, 60, y + 30, 0)
        frame(s, [pics[11]] * 8, 2, y, 60, y + 30)
    # marks on cells
    cx = 70
    for n in (4, 5):
        for fillc in (0, 15, 7):
            s.rect(cx, y, cx + 17, y + 17, 8)
            s.rect(cx + 1, y + 1, cx + 16, y + 16, fillc)
            s.blit(pics[n], cx, y)
            for i in range(17):
                s.set(cx + i, y, 29); s.set(cx, y + i, 29)
                s.set(cx + i, y + 16, 26); s.set(cx + 16, y + i, 26)
            cx += 19
    rows = []
    for yy in range(H * SCALE):
        row = []
        for xx in range(W):
            rgb = PAL[s.px[yy // SCALE][xx]]
            row.extend([rgb] * SCALE)
        rows.append(row)
    write_png(out, rows)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "/tmp/art_preview.png")
