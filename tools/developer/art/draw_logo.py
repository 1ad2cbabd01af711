"""Draft of the logo: "CEREBRIX" in gold letters with an outline and a drop shadow."""
from canvas import Canvas, write_art

H = 22


def se(x, y, cx, cy, a, b, p=2.6):
    return abs((x - cx) / a) ** p + abs((y - cy) / b) ** p <= 1.0


def letter_c(x, y):
    outer = se(x, y, 6.5, 11, 6.5, 11)
    inner = se(x, y, 6.5, 11, 2.6, 7.0)
    gap = x > 7 and abs(y - 11) < 2.8
    return outer and not inner and not gap


def letter_e(x, y):
    if not (0 <= x <= 11 and 0 <= y <= H):
        return False
    if x >= 4 and (4.2 <= y <= 9.0 or 13.0 <= y <= 17.8):
        return False
    if x >= 9.5 and 9.0 < y < 13.0:
        return False
    return True


def bowl(x, y, top, bottom, right):
    cy = (top + bottom) / 2
    b = (bottom - top) / 2
    a = right / 2 + 0.5
    outer = se(x, y, right - a, cy, a, b) or (x <= right - a and top <= y <= bottom)
    inner = se(x, y, right - a, cy, a - 4.0, b - 4.0) or (4 <= x <= right - a and top + 4 <= y <= bottom - 4)
    return outer and not inner and x >= 0


def letter_r(x, y):
    from canvas import seg_dist
    if 0 <= x <= 4 and 0 <= y <= H:
        return True
    if bowl(x, y, 0, 12.5, 13):
        return True
    return seg_dist(x, y, 6.0, 11.5, 11.0, 20.0) <= 2.2 or (8.4 <= x <= 13.0 and 18.0 <= y <= H and
                                                            seg_dist(x, y, 6.0, 11.5, 11.0, 20.0) <= 4)


def letter_b(x, y):
    if 0 <= x <= 4 and 0 <= y <= H:
        return True
    return bowl(x, y, 0, 12.0, 12) or bowl(x, y, 9.5, H, 13)


def letter_i(x, y):
    return 0 <= x <= 5 and 0 <= y <= H


def letter_x(x, y):
    from canvas import seg_dist
    return (seg_dist(x, y, 2.2, 1.0, 11.8, 21.0) <= 2.4 or seg_dist(x, y, 11.8, 1.0, 2.2, 21.0) <= 2.4) and \
        0 <= x <= 14 and 0 <= y <= H


LETTERS = [(letter_c, 13), (letter_e, 11), (letter_r, 13), (letter_e, 11), (letter_b, 13),
           (letter_r, 13), (letter_i, 5), (letter_x, 14)]
GRADIENT = [92, 92, 68, 68, 44, 44, 44, 44, 43, 43, 43, 43, 42, 42, 42, 42, 41, 41, 41, 40, 40, 40]


def main():
    c = Canvas(120, 30)
    body = Canvas(120, 30)
    x0, y0 = 1, 3
    for fn, w in LETTERS:
        body.paint(lambda x, y, fn=fn, ox=x0: fn(x - ox, y - y0), lambda x, y: GRADIENT[min(21, max(0, y - y0))])
        x0 += w + 3
    outlined = Canvas(120, 30)
    outlined.blit(body, 0, 0)
    outlined.outline(113)
    # drop shadow first, then the letters over it
    for y in range(30):
        for x in range(120):
            if outlined.px[y][x]:
                c.set(x + 2, y + 2, 130)
    c.blit(outlined, 0, 0)
    # a glint on the first letters
    for (x, y) in [(6, 5), (7, 4), (5, 7)]:
        if body.get(x, y):
            c.set(x, y, 31)
    write_art("pictures", "03_logo", c, "Logo: the program's name in gold letters with an outline and a drop shadow,\n"
              "drawn on the dark main menu.")


if __name__ == "__main__":
    main()
