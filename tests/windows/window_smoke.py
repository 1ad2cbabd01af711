#!/usr/bin/python3
"""The Windows window program under wine on a virtual X display: it starts, a click of the
system pointer marks a cell, Alt+F4 closes it with status 0 and an autosave, and a second start
restores that game from its autosave with the cell still marked. Last, the unzipped folder's
cerebrix.exe --home, started and closed once, has copied every map of its maps folder to
%APPDATA%\cerebrix.

usage: window_smoke.py BUILD_DIR   (WINEPREFIX and the wine program come from the environment)
"""
import getpass
import glob
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

WINE = os.environ.get("WINE", "wine64")
BLACK, UNMARKED = 0x000000, 0xAAAAAA
AUTOSAVE = "wine.asv"


def cell(column, row):
    """The middle of a cell of the 10 x 10 field on 640 x 480 (grid corner at 270, 169)."""
    return 270 + 18 * column + 9, 169 + 18 * row + 9


def config():
    """Settings with a named autosave and every animation off but the marks' plain colours."""
    data = bytearray(b"0.55\n\x0c\x05")
    for color in (15, 145, 29, 0, 51, 205, 103, 28):
        data += bytes((color, 0))
    data += bytes((len(AUTOSAVE), 0)) + AUTOSAVE.encode() + bytes((10, 0, 10, 0, 65, 0))
    return bytes(data)


def read_xwd(path):
    """A 24-bit xwd screen dump as (width, height, pixel function giving 0xRRGGBB)."""
    with open(path, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits_per_pixel, line_bytes, colors = header[11], header[12], header[19]
    start = header_size + colors * 12
    step = bits_per_pixel // 8
    if header[7] != 0:  # byte order
        raise SystemExit("window smoke test: an xwd dump of another byte order")

    def pixel(x, y):
        at = start + y * line_bytes + x * step
        b, g, r = data[at], data[at + 1], data[at + 2]
        return (r << 16) | (g << 8) | b

    return width, height, pixel


class Display:
    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.name = ":" + f.readline().strip()

    def run(self, *command, timeout=30):
        env = dict(os.environ, DISPLAY=self.name)
        return subprocess.run(command, env=env, capture_output=True, text=True, timeout=timeout,
                              check=True).stdout

    def stop(self):
        self.server.terminate()
        self.server.wait()


class Program:
    def __init__(self, display, exe, folder, *arguments):
        env = dict(os.environ, DISPLAY=display.name)
        self.display = display
        self.process = subprocess.Popen([WINE, exe, *arguments], cwd=folder, env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        found = display.run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Cerebrix$")
        self.window = found.split()[0]
        geometry = dict(line.split("=") for line in
                        display.run("xdotool", "getwindowgeometry", "--shell", self.window).split())
        # Wine draws the frame itself: even borders, the caption above the 640 x 480 picture.
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.left = (int(geometry["WIDTH"]) - 640) // 2
        self.top = int(geometry["HEIGHT"]) - 480 - self.left
        time.sleep(0.5)

    def click(self, x, y, button=1):
        self.display.run("xdotool", "mousemove", "--window", self.window, str(x + self.left),
                         str(y + self.top), "sleep", "0.1", "click", str(button), "sleep", "0.2")

    def pixel(self, folder, x, y):
        dump = os.path.join(folder, "..", "screen.xwd")
        with open(dump, "wb") as f:
            subprocess.run(["xwd", "-root", "-silent"], stdout=f, check=True,
                           env=dict(os.environ, DISPLAY=self.display.name))
        _, _, pixel = read_xwd(dump)
        return pixel(self.x + self.left + x, self.y + self.top + y)

    def close(self):
        """Alt+F4, which Windows turns into the close box's message."""
        self.display.run("xdotool", "windowfocus", "--sync", self.window, "key", "alt+F4")
        try:
            return self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return None


def starter_maps(display, build, folder):
    """The failures of the first --home start of the unzipped folder's program."""
    unzipped = glob.glob(os.path.join(build, "cerebrix-*-win64"))
    if len(unzipped) != 1 or not os.path.isdir(os.path.join(unzipped[0], "maps")):
        return ["no unzipped folder with a maps folder in the build"]
    shipped = sorted(os.listdir(os.path.join(unzipped[0], "maps")))
    if not shipped:
        return ["the zip's maps folder is empty"]
    home = os.path.join(os.environ["WINEPREFIX"], "drive_c", "users", getpass.getuser(),
                        "AppData", "Roaming", "cerebrix")
    shutil.rmtree(home, ignore_errors=True)  # the prefix is kept: this start must be the first
    try:
        program = Program(display, os.path.join(unzipped[0], "cerebrix.exe"), folder, "--home")
        status = program.close()
        failures = [] if status == 0 else [f"closing the --home start: status {status}"]
        copied = set(os.listdir(home)) if os.path.isdir(home) else set()
        missing = [name for name in shipped if name not in copied]
        if missing:
            failures.append(f"the first --home start did not copy {len(missing)} of "
                            f"{len(shipped)} starter maps ({missing[0]} first)")
        return failures
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    build = os.path.abspath(sys.argv[1])
    exe = os.path.join(build, "cerebrix.exe")
    base = tempfile.mkdtemp(prefix="cerebrix-wine-window-")
    folder = os.path.join(base, "run")
    os.mkdir(folder)
    with open(os.path.join(folder, "DEFAULT.CFG"), "wb") as f:
        f.write(config())
    display = Display()
    failures = []
    try:
        program = Program(display, exe, folder)
        program.click(320, 150)  # "Play"
        time.sleep(0.8)
        program.click(*cell(0, 0))
        program.display.run("xdotool", "mousemove", "--window", program.window, "600", "470")
        time.sleep(0.5)
        if program.pixel(folder, *cell(0, 0)) != BLACK:
            failures.append("the click did not mark the cell")
        if program.pixel(folder, *cell(1, 0)) != UNMARKED:
            failures.append("a cell not clicked is marked")
        status = program.close()
        if status != 0:
            failures.append(f"closing the window: status {status}")
        if not os.path.isfile(os.path.join(folder, AUTOSAVE)):
            failures.append("closing the window left no autosave")
        else:
            again = Program(display, exe, folder)
            again.click(177, 222)  # "Restore": the autosave
            time.sleep(0.8)
            again.display.run("xdotool", "key", "Return")  # the "loaded" notice
            time.sleep(0.8)
            again.display.run("xdotool", "mousemove", "--window", again.window, "600", "470")
            time.sleep(0.5)
            # The menu is black there too: the unmarked cell beside tells the game is shown.
            if (again.pixel(folder, *cell(0, 0)), again.pixel(folder, *cell(1, 0))) != (BLACK,
                                                                                     UNMARKED):
                failures.append("the autosave did not restore the game with its marked cell")
            if again.close() != 0:
                failures.append("closing the restored game: not status 0")
        failures += starter_maps(display, build, folder)
    finally:
        display.stop()
        shutil.rmtree(base, ignore_errors=True)
    for failure in failures:
        print("window smoke test:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
