"""Drafts of the cursor shapes and message icons: 16 x 16, colours 0-15, 0 transparent."""
import math
from canvas import Canvas, parse_art, write_art

ARROW = ["X...............",
         "XX..............",
         "XWX.............",
         "XWWX............",
         "XWWWX...........",
         "XWWWWX..........",
         "XWWWWWX.........",
         "XWWWWWWX........",
         "XWWWWWWWX.......",
         "XWWWWWWWWX......",
         "XWWWWWXXXXX.....",
         "XWWXWWX.........",
         "XWX.XWWX........",
         "XX..XWWX........",
         "X....XWWX.......",
         ".....XXXX......."]

HAND = [".XX.............",
        "XWWX............",
        "XWWX............",
        "XWWX............",
        "XWWXXX.XX.......",
        "XWWXWWXWWXX.....",
        "XWWXWWXWWXWX....",
        "XWWWWWWWWXWWX...",
        "XWWWWWWWWWWWX...",
        "XWWWWWWWWWWWX...",
        "XWWWWWWWWWWWX...",
        ".XWWWWWWWWWX....",
        "..XWWWWWWWX.....",
        "..XCCCCCCCX.....",
        "..XCCCCCCCX.....",
        "..XXXXXXXXX....."]


def from_rows(rows, legend):
    return parse_art(rows, legend)


def pencil():
    c = Canvas(16, 16)
    # along the diagonal from the tip at (0, 0)
    def at(t, s):
        return (t + s) / math.sqrt(2), (t - s) / math.sqrt(2)
    def paint_band(t0, t1, half, col):
        c.paint(lambda x, y: t0 <= (x + y) / math.sqrt(2) <= t1 and abs(x - y) / math.sqrt(2) <= half *
                (min(1.0, ((x + y) / math.sqrt(2) - 0.0) / 5.0) if t0 < 5 else 1.0), col)
    paint_band(0, 20, 2.3, 14)
    c.paint(lambda x, y: (x + y) / math.sqrt(2) <= 5.2 and abs(x - y) / math.sqrt(2) <= 2.3 * (x + y) / math.sqrt(2) / 5.2, 6)
    c.paint(lambda x, y: (x + y) / math.sqrt(2) <= 2.4, 8)
    c.paint(lambda x, y: 15.0 <= (x + y) / math.sqrt(2) <= 16.6 and abs(x - y) / math.sqrt(2) <= 2.3, 7)
    c.paint(lambda x, y: (x + y) / math.sqrt(2) > 16.6 and abs(x - y) / math.sqrt(2) <= 2.3, 13)
    c.paint(lambda x, y: (x + y) / math.sqrt(2) > 5.2 and (x + y) / math.sqrt(2) < 15 and -2.3 <= (x - y) / math.sqrt(2) <= -0.9, 6)
    c.outline(8, diagonal=False)
    c.set(0, 0, 8)
    return c


def trophy():
    rows = ["XXXXXXXXXXXX....",
            "XYWWYYYYYYBX....",
            "XYWYYYYYYYBXXX..",
            "XYWYYYYYYYBX.BX.",
            "XYWYYYYYYYBX.BX.",
            "XYWYYYYYYYBXBX..",
            ".XYYYYYYYYBXX...",
            "..XYYYYYYBX.....",
            "...XYYYYBX......",
            "....XYYBX.......",
            ".....XYX........",
            ".....XYX........",
            "....XYYBX.......",
            "...XBBBBBX......",
            "..XYYYYYYBX.....",
            "..XXXXXXXXX....."]
    return from_rows(rows, {".": 0, "X": 6, "Y": 14, "W": 15, "B": 6})


def wrong_frame():
    c = Canvas(16, 16)
    c.frame(0, 0, 13, 13, 8)
    c.frame(1, 1, 12, 12, 7)
    c.frame(2, 2, 11, 11, 8)
    c.rect(3, 3, 10, 10, 15)
    c.line(4, 4, 10, 10, 1.5, 12)
    c.line(10, 4, 4, 10, 1.5, 12)
    c.rect(14, 1, 14, 14, 8)
    c.rect(1, 14, 14, 14, 8)
    return c


def magnifier():
    c = Canvas(16, 16)
    c.line(10.2, 10.2, 14.6, 14.6, 3.0, 6)
    c.ring(6.5, 6.5, 4.0, 5.6, 7)
    c.ring(6.5, 6.5, 4.0, 4.7, 15)
    c.set(4, 4, 15); c.set(4, 5, 11); c.set(5, 4, 11)
    c.outline(8)
    return c


def target():
    c = Canvas(16, 16)
    c.ring(6.5, 6.5, 3.8, 5.4, 14)
    c.paint(lambda x, y: abs(x - 6.5) < 0.6 or abs(y - 6.5) < 0.6, lambda x, y: 14 if c.get(x, y) == 0 and
            (abs(x - 6.5) > 2.2 or abs(y - 6.5) > 2.2) and max(abs(x - 6.5), abs(y - 6.5)) < 7 else None)
    c.set(6, 6, 12)
    c.outline(8)
    return c


def recolour(canvas, mapping):
    for row in canvas.px:
        for i, v in enumerate(row):
            row[i] = mapping.get(v, v)
    return canvas


def cursors():
    arrow = {".": 0, "X": 8, "W": 15}
    write_art("cursors", "0_arrow", from_rows(ARROW, arrow),
              "Normal arrow: white with a dark outline, pointing to the top left. Hot spot (0, 0).")
    write_art("cursors", "1_hand", from_rows(HAND, {".": 0, "X": 8, "W": 15, "C": 7}),
              "Hand: a white glove pointing up, its fingertip at the top left. Hot spot (0, 0).")
    write_art("cursors", "2_pencil", pencil(),
              "In-field shape: a pencil with its point at the top left. Hot spot (0, 0).")
    small = [r[:12] + "...." for r in ARROW[:11]] + ["................"] * 5
    small[10] = "XWWXXXX........."
    small = [
        "X...............",
        "XX..............",
        "XWX.............",
        "XWWX............",
        "XWWWX...........",
        "XWWWWX..........",
        "XWWWWWX.........",
        "XWWWWWWX........",
        "XWWWXXXXX.......",
        "XWWX............",
        "XWX.............",
        "XX.......BBBBBB.",
        "X........BTTTTB.",
        ".........BWWWWB.",
        ".........BWWWWB.",
        ".........BBBBBB."]
    write_art("cursors", "3_dialog", from_rows(small, {".": 0, "X": 1, "W": 11, "B": 1, "T": 9}),
              "Dialog cursor: a cyan arrow with a small window beside it. Hot spot (0, 0).")
    write_art("cursors", "4_about_arrow", from_rows(ARROW, {".": 0, "X": 4, "W": 14}),
              "About-box pointer: a yellow arrow with a red outline. Hot spot (0, 0).")
    write_art("cursors", "5_trophy", trophy(),
              "Solved-game shape: a gold cup. Hot spot (0, 0).")
    write_art("cursors", "6_wrong_frame", wrong_frame(),
              "Wrong-game shape: a framed picture crossed out in red. Hot spot (0, 0).")
    write_art("cursors", "7_magnifier", magnifier(),
              "Magnifying glass: the lens is centred on the hot spot (6, 6).")
    write_art("cursors", "8_check_target", target(),
              "Check-box cursor: a yellow sight centred on the hot spot (6, 6).")


def face(skin, edge, features):
    c = Canvas(16, 16)
    c.disk(8, 8, 7.4, edge)
    c.disk(8, 8, 6.5, skin)
    c.disk(6.2, 5.8, 2.0, lambda x, y: 15 if skin == 14 else None)
    c.disk(8, 8, 6.5, lambda x, y: None if (x - 6.2) ** 2 + (y - 5.8) ** 2 <= 4 else skin)
    for (x, y, col) in features:
        c.set(x, y, col)
    return c


def icons():
    eyes = [(5, 5, 8), (5, 6, 8), (10, 5, 8), (10, 6, 8)]
    smile = [(4, 9, 6), (5, 10, 6), (6, 11, 6), (7, 11, 6), (8, 11, 6), (9, 11, 6), (10, 10, 6), (11, 9, 6)]
    info = face(14, 6, eyes + smile)
    write_art("icons", "0_info_face", info, "Information icon: a smiling yellow face.")
    worried = [(4, 4, 6), (5, 3, 6), (10, 3, 6), (11, 4, 6)] + eyes + \
        [(6, 10, 6), (7, 10, 6), (8, 10, 6), (9, 10, 6), (6, 11, 6), (9, 11, 6), (6, 12, 6), (7, 12, 6), (8, 12, 6), (9, 12, 6)]
    warn = face(14, 6, worried)
    for (x, y) in [(13, 1), (12, 2), (13, 2), (14, 2), (12, 3), (13, 3), (14, 3), (13, 4)]:
        warn.set(x, y, 11 if (x, y) != (13, 4) else 9)
    warn.set(13, 1, 9); warn.set(12, 2, 9); warn.set(14, 2, 9)
    write_art("icons", "1_warning_face", warn, "Warning icon: a worried face with a drop of sweat.")
    clock = Canvas(16, 16)
    clock.disk(3.5, 3.5, 2.6, 12)
    clock.disk(12.5, 3.5, 2.6, 12)
    clock.line(3, 14.5, 5, 12.5, 1.5, 4)
    clock.line(13, 14.5, 11, 12.5, 1.5, 4)
    clock.disk(8, 8.5, 6.2, 4)
    clock.disk(8, 8.5, 4.8, 15)
    clock.line(8, 8.5, 8, 5, 1.1, 8)
    clock.line(8, 8.5, 10.5, 8.5, 1.1, 8)
    clock.set(7, 1, 14); clock.set(8, 1, 14); clock.set(7, 2, 4); clock.set(8, 2, 4)
    clock.outline(8, diagonal=False)
    write_art("icons", "2_alarm_clock", clock, "Alarm icon: a red alarm clock with two bells.")
    win = Canvas(16, 16)
    win.rect(0, 1, 15, 14, 8)
    win.rect(1, 2, 14, 4, 1)
    win.rect(2, 3, 8, 3, 9)
    win.rect(12, 2, 14, 4, 7)
    win.set(13, 3, 4)
    win.rect(1, 5, 14, 13, 15)
    win.rect(2, 7, 9, 7, 7)
    win.rect(2, 9, 11, 9, 7)
    win.rect(2, 11, 7, 11, 7)
    write_art("icons", "3_window", win, "About-box icon: a small window with its title bar.")
    dead = face(7, 8, [(4, 4, 4), (6, 4, 4), (5, 5, 4), (4, 6, 4), (6, 6, 4),
                       (9, 4, 4), (11, 4, 4), (10, 5, 4), (9, 6, 4), (11, 6, 4),
                       (5, 11, 8), (6, 10, 8), (7, 10, 8), (8, 10, 8), (9, 10, 8), (10, 11, 8)])
    write_art("icons", "4_game_over_face", dead, "Game-over icon: a grey face with crossed-out eyes.")


if __name__ == "__main__":
    cursors()
    icons()
