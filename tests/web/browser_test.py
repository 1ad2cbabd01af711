#!/usr/bin/python3
"""The browser build played in headless Chromium: menu, marks kept over a reload, a saved map, EGA;
the site as an app: its folder, the manifest, offline play, updates, full screen, sizes, words.

Usage: browser_test.py SITE_DIR HEADLESS_PROGRAM [--figures [PREVIOUS_SITE_DIR]]
"""
import base64
import functools
import gzip
import http.server
import io
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.keys import Keys

WEB_DIR = HEADLESS = None
SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# What the site folder serves, and nothing else.
SITE_FILES = {'cerebrix.html', 'page.js', 'cerebrix.js', 'cerebrix.wasm', 'cerebrix.webmanifest',
              'service-worker.js', 'icon-192.png', 'icon-512.png'}

# Places on the 640 x 480 screens, as the scenario tests know them.
LOGO_PIXEL, LOGO_COLOR = (250, 36), (255, 190, 0)
NEW_PLAYING, LOAD, RESTORE, CREATE, EXIT = (320, 150), (134, 95), (177, 222), (92, 390), (320, 450)
LANGUAGE = (510, 110)
WORDS_EN_HELP = ('Find the picture: the numbers give the runs of black cells in each row and column; '
                 'left click marks a cell black, right click white (on a touch screen: tap, or press and hold).')
STOP, SAVE, AWAY = (37, 15), (55, 50), (600, 470)
FIELD_LEFT, FIELD_TOP, CELL = 270, 169, 18
UNMARKED, BLACK, WHITE = (170, 170, 170), (0, 0, 0), (255, 255, 255)
# The EGA question's window on the 640 x 350 screen.
EGA_WINDOW = (202, 146, 438, 204)
# The notice over the editor's field after its save.
SAVE_MESSAGE = (230, 205, 410, 275)
# The main menu's "Exit" item, whose text is the language's, and the colour it is written in.
EXIT_ITEM, MENU_TEXT = (262, 436, 378, 464), (182, 199, 255)


def text_of(region):
    """Where a menu region shows text: the twinkling stars behind it differ from run to run."""
    return {(x, y) for y, row in enumerate(region) for x, c in enumerate(row) if c == MENU_TEXT}


def cell(column, row):
    return FIELD_LEFT + CELL * column + 9, FIELD_TOP + CELL * row + 9


def serve(folder, compress=False):
    """A static file server on a free port; `compress` gzips what a browser accepts so, and
    server.sent counts the bytes of every response body."""
    packed = {}

    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def copyfile(self, source, output):
            body = source.read()
            server.sent += len(body)
            output.write(body)

        def send_head(self):
            # A revalidation is answered as any static server does (304 when unchanged).
            if not compress or 'gzip' not in self.headers.get('Accept-Encoding', '') or \
                    'If-Modified-Since' in self.headers:
                return super().send_head()
            path = self.translate_path(self.path)
            if not os.path.isfile(path):
                return super().send_head()
            # Compressed once, as a server that keeps its files compressed would.
            key = (path, os.path.getmtime(path))
            if key not in packed:
                with open(path, 'rb') as f:
                    packed[key] = gzip.compress(f.read(), 9)
            body = packed[key]
            self.send_response(200)
            self.send_header('Content-Type', self.guess_type(path))
            self.send_header('Content-Encoding', 'gzip')
            self.send_header('Last-Modified', self.date_time_string(int(os.path.getmtime(path))))
            self.send_header('Content-Length', str(len(body)))
            self.end_headers()
            return io.BytesIO(body)

    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0),
                                             functools.partial(Quiet, directory=folder))
    server.sent = 0
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def stop(server):
    """No answer at all from here on: the port is closed."""
    server.shutdown()
    server.server_close()


def start_browser(profile, language='ru-RU'):
    """Chromium speaking `language`: a first visit takes the game's language from it."""
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update',
                 '--disable-sync', '--user-data-dir=' + profile, '--window-size=1400,1100',
                 '--accept-lang=' + language]:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def read_png(path):
    """An 8-bit paletted PNG as (width, height, rows of RGB tuples)."""
    with open(path, 'rb') as f:
        data = f.read()
    at, idat, palette = 8, b'', []
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, color = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and color == 3, 'not an 8-bit paletted PNG'
        elif kind == b'PLTE':
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    indices = unfilter(zlib.decompress(idat), width, height, 1)
    return width, height, [[palette[i[0]] for i in row] for row in indices]


def unfilter(raw, width, height, bpp):
    """PNG scanlines of `bpp` bytes a pixel, unfiltered, as rows of pixel tuples."""
    stride, rows, previous = width * bpp, [], bytearray(width * bpp)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(stride):
            left = row[x - bpp] if x >= bpp else 0
            up, corner = previous[x], previous[x - bpp] if x >= bpp else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + up) & 255
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[x] = (row[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(row[x:x + bpp]) for x in range(0, stride, bpp)])
        previous = row
    return rows


class Page:
    """The game's page in one browser profile."""

    def __init__(self, driver, base):
        self.driver, self.base = driver, base

    def open(self, query=''):
        self.driver.get(self.base + '/cerebrix.html' + query)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def mode(self):
        return self.js("var c = document.getElementById('screen');"
                       "return c.hidden ? null : [c.width, c.height];")

    def pixel(self, x, y):
        return tuple(self.js("return Array.from(document.getElementById('screen')"
                             ".getContext('2d').getImageData(arguments[0], arguments[1], 1, 1)"
                             ".data.slice(0, 3));", x, y))

    def region(self, left, top, right, bottom):
        flat = self.js("return Array.from(document.getElementById('screen').getContext('2d')"
                       ".getImageData(arguments[0], arguments[1], arguments[2], arguments[3]).data);",
                       left, top, right - left + 1, bottom - top + 1)
        width = right - left + 1
        return [[tuple(flat[(y * width + x) * 4:(y * width + x) * 4 + 3]) for x in range(width)]
                for y in range(bottom - top + 1)]

    def wait_for(self, what, check, seconds=20):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if check():
                return
            time.sleep(0.02)
        raise AssertionError('timed out waiting for ' + what)

    def wait_for_menu(self):
        self.wait_for('the menu logo',
                      lambda: self.mode() == [640, 480] and self.pixel(*LOGO_PIXEL) == LOGO_COLOR)
        time.sleep(0.3)

    def client(self, x, y):
        """The page position whose picture pixel is (x, y) of the mode."""
        r = self.js("var r = document.getElementById('screen').getBoundingClientRect();"
                    "var c = document.getElementById('screen');"
                    "return [r.left, r.top, r.width / c.width, r.height / c.height];")
        return int(r[0] + (x + 0.5) * r[2]), int(r[1] + (y + 0.5) * r[3])

    def move(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*self.client(x, y))
        actions.perform()
        time.sleep(0.1)

    def click(self, x, y, button=MouseButton.LEFT):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*self.client(x, y))
        actions.pointer_action.pause(0.05)
        actions.pointer_action.pointer_down(button)
        actions.pointer_action.pause(0.05)
        actions.pointer_action.pointer_up(button)
        actions.perform()
        time.sleep(0.3)

    def touch(self, x, y, seconds=0.05):
        """A finger on the picture pixel (x, y) for `seconds`."""
        cx, cy = self.client(x, y)
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
            'type': 'touchStart', 'touchPoints': [{'x': cx, 'y': cy}]})
        time.sleep(seconds)
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
            'type': 'touchEnd', 'touchPoints': []})
        time.sleep(0.3)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()
        time.sleep(0.4)

    def stored(self):
        return self.js("return Object.keys(localStorage);")

    def wait_for_worker(self):
        """Until the site's worker is in charge of the page, its cache filled."""
        self.driver.execute_async_script("var done = arguments[arguments.length - 1];"
                                         "navigator.serviceWorker.ready.then(function() { done(); });")
        self.wait_for('the worker in charge',
                      lambda: self.js("return !!navigator.serviceWorker.controller;"))

    def caches(self):
        return sorted(self.driver.execute_async_script(
            "var done = arguments[arguments.length - 1]; caches.keys().then(done);"))

    def words(self):
        """The page's language and its help line."""
        return tuple(self.js("return [document.documentElement.lang,"
                             " document.getElementById('help').textContent];"))

    def shown(self, element_id):
        return self.js("var e = document.getElementById(arguments[0]);"
                       "return !!e && e.getClientRects().length > 0;", element_id)

    def scale(self):
        """Page pixels a pixel of the mode takes on the page, across and down."""
        return tuple(self.js("var c = document.getElementById('screen'), r = c.getBoundingClientRect();"
                             "return [r.width / c.width, r.height / (c.width * 3 / 4)];"))

    def full_screen(self):
        return self.js("return document.fullscreenElement ? document.fullscreenElement.id : null;")


class BrowserBuild(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(WEB_DIR)
        cls.profile = tempfile.TemporaryDirectory()
        cls.driver = start_browser(cls.profile.name)
        cls.page = Page(cls.driver, 'http://127.0.0.1:%d' % cls.server.server_address[1])

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        stop(cls.server)
        cls.profile.cleanup()

    def test_1_marks_survive_a_reload_and_a_saved_map_loads_by_name(self):
        page = self.page
        page.open()
        page.wait_for_menu()
        # Crisp: a whole number of device pixels for every pixel of the mode.
        scale = page.js("var c = document.getElementById('screen');"
                        "return c.getBoundingClientRect().width * devicePixelRatio / c.width;")
        self.assertEqual(scale, int(scale))
        # A moving cursor changes a few pixels at a time: only those parts are put.
        page.js("""var puts = window.puts = [];
            var put = CanvasRenderingContext2D.prototype.putImageData;
            CanvasRenderingContext2D.prototype.putImageData = function(image, x, y, dx, dy, w, h) {
              puts.push(w * h);
              return put.apply(this, arguments);
            };""")
        page.move(600, 300)
        page.move(610, 310)
        puts = page.js("return window.puts;")
        self.assertGreater(len(puts), 0, 'the moving cursor was never shown')
        self.assertLess(max(puts), 640 * 480 // 4, 'a large part of the menu was put again')

        page.click(*NEW_PLAYING)
        page.move(*AWAY)
        page.wait_for('the field', lambda: page.pixel(*cell(0, 0)) == UNMARKED)
        marks = {(0, 0): MouseButton.LEFT, (1, 0): MouseButton.RIGHT, (3, 2): MouseButton.LEFT}
        for place, button in marks.items():
            page.click(*cell(*place), button)
        page.move(*AWAY)
        shown = {place: page.pixel(*cell(*place)) for place in marks}
        for place, color in shown.items():
            self.assertNotEqual(color, UNMARKED, place)
        self.assertEqual(page.pixel(*cell(5, 5)), UNMARKED)

        # Reloading the page is the quit request: the game is autosaved before it goes.
        page.driver.refresh()
        page.wait_for_menu()
        self.assertTrue(any(k.endswith('.asv') for k in page.stored()), page.stored())
        page.click(*RESTORE)
        page.keys(Keys.ENTER)
        page.move(*AWAY)
        page.wait_for('the restored field', lambda: page.pixel(*cell(5, 5)) == UNMARKED)
        for place, color in shown.items():
            self.assertEqual(page.pixel(*cell(*place)), color, place)

        page.keys(Keys.ESCAPE)
        page.wait_for_menu()
        page.click(*CREATE)
        page.move(*AWAY)
        page.wait_for('the editor', lambda: page.pixel(*cell(0, 0)) == WHITE)
        page.click(*cell(0, 0))
        page.click(*cell(1, 1))
        page.move(*AWAY)
        self.assertEqual(page.pixel(*cell(1, 1)), BLACK)
        page.click(*SAVE)
        page.keys('webmap')
        page.keys(Keys.ENTER)
        page.keys(Keys.ENTER)
        page.click(*STOP)
        page.wait_for_menu()
        self.assertIn('cerebrix:webmap.map', page.stored())

        page.driver.refresh()
        page.wait_for_menu()
        page.click(*LOAD)
        page.keys(Keys.ENTER)
        page.keys('webmap')
        page.keys(Keys.ENTER)
        page.keys(Keys.ENTER)
        page.move(*AWAY)
        # Loaded as a fresh game: every cell unmarked, the map's clues beside it.
        page.wait_for('the loaded map', lambda: all(
            page.pixel(*cell(c, r)) == UNMARKED for c in range(10) for r in range(10)))
        page.keys(Keys.ESCAPE)
        page.wait_for_menu()

    def test_6_the_first_visit_offered_the_starter_maps_once(self):
        # The class's first test made the profile's first visit; the native build wrote the
        # same maps byte for byte.
        page = self.page
        page.open()
        page.wait_for_menu()
        stored = page.stored()
        maps = os.path.join(os.path.dirname(HEADLESS), 'maps')
        for name in os.listdir(maps):
            self.assertIn('cerebrix:' + name, stored)
        with open(os.path.join(maps, 'heart.map'), 'rb') as f:
            heart = base64.b64encode(f.read()).decode()
        self.assertEqual(page.js("return localStorage.getItem('cerebrix:heart.map');"), heart)
        self.assertIn('cerebrix:.starter-maps', stored)
        # One the player deleted is not brought back by a later visit.
        page.js("localStorage.removeItem('cerebrix:heart.map');")
        page.driver.refresh()
        page.wait_for_menu()
        self.assertNotIn('cerebrix:heart.map', page.stored())
        self.assertIn('cerebrix:windmill.map', page.stored())

    def test_5_exit_ends_the_program_and_the_page_says_so(self):
        page = self.page
        page.open()
        page.wait_for_menu()
        page.click(*EXIT)
        page.keys(Keys.ENTER)
        page.wait_for('the end notice', lambda: page.js(
            "return !document.getElementById('ended').hidden;"))
        self.assertIsNone(page.mode())
        page.js("document.querySelector('#ended button').click();")
        page.wait_for_menu()

    def test_2_touch_taps_left_and_long_presses_right(self):
        page = self.page
        page.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled',
                                    {'enabled': True, 'maxTouchPoints': 1})
        try:
            page.open()
            page.wait_for_menu()
            page.touch(*CREATE)
            page.move(*AWAY)
            page.wait_for('the editor', lambda: page.pixel(*cell(0, 0)) == WHITE)
            # In the editor the left button paints black, the right one white.
            page.touch(*cell(0, 0))
            page.touch(*cell(1, 1))
            page.touch(*cell(1, 1), seconds=0.8)
            page.move(*AWAY)
            self.assertEqual(page.pixel(*cell(0, 0)), BLACK)
            self.assertEqual(page.pixel(*cell(1, 1)), WHITE)
            self.assertEqual(page.pixel(*cell(2, 2)), WHITE)
            page.touch(*STOP)
            page.wait_for_menu()
        finally:
            page.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})

    def test_3_ega_adapter_shows_the_ega_warning_as_the_game_draws_it(self):
        expected = headless_region('wait 50\n', EGA_WINDOW, adapter='ega')
        page = self.page
        page.open('?adapter=ega')
        page.wait_for('the EGA mode', lambda: page.mode() == [640, 350])
        page.wait_for('the EGA question', lambda: page.region(*EGA_WINDOW) == expected)

    def test_4_a_save_into_full_storage_gives_the_save_error(self):
        # The headless program fails the same save on a folder in the map's place.
        steps = 'wait 50\nclick %d %d\nwait 50\nclick %d %d\nwait 50\ntype full\nkey enter\nwait 300\n'
        expected = headless_region(steps % (CREATE + SAVE), SAVE_MESSAGE, folder_named='full.map')
        page = self.page
        page.open()
        page.wait_for_menu()
        page.js("""for (var size = 1 << 20, i = 0; size >= 1; size >>= 1) {
                     try { for (;;) localStorage.setItem('filler' + i++, 'x'.repeat(size)); }
                     catch (e) {}
                   }""")
        try:
            page.click(*CREATE)
            page.click(*SAVE)
            page.keys('full')
            page.keys(Keys.ENTER)
            page.wait_for('the save error', lambda: page.region(*SAVE_MESSAGE) == expected)
            self.assertNotIn('cerebrix:full.map', page.stored())
        finally:
            page.js("Object.keys(localStorage).forEach(function(k) {"
                    "  if (k.indexOf('filler') === 0) localStorage.removeItem(k); });")


class PageAsApp(unittest.TestCase):
    """The page in the shared browser of a Russian-speaking player: folder, manifest, screen."""

    @classmethod
    def setUpClass(cls):
        cls.server = serve(WEB_DIR)
        cls.profile = tempfile.TemporaryDirectory()
        cls.driver = start_browser(cls.profile.name)
        cls.page = Page(cls.driver, 'http://127.0.0.1:%d' % cls.server.server_address[1])

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        stop(cls.server)
        cls.profile.cleanup()

    def test_the_site_folder_holds_only_what_is_served(self):
        self.assertEqual(set(os.listdir(WEB_DIR)), SITE_FILES)
        for size in (192, 512):
            width, height, rgba = png_rgba(os.path.join(WEB_DIR, 'icon-%d.png' % size))
            self.assertEqual((width, height), (size, size))
            # The brain of the results screen: opaque in the middle, clear in the corner.
            self.assertEqual(rgba[size // 2][size // 2][3], 255)
            self.assertEqual(rgba[0][0][3], 0)

    def test_the_manifest_is_accepted_for_installing(self):
        page = self.page
        page.open()
        page.wait_for_menu()
        page.wait_for_worker()
        self.assertEqual(page.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {}),
                         {'installabilityErrors': []})
        manifest = page.driver.execute_cdp_cmd('Page.getAppManifest', {})
        self.assertEqual(manifest['errors'], [])
        data = json.loads(manifest['data'])
        self.assertEqual((data['display'], data['orientation']), ('standalone', 'landscape'))
        self.assertEqual(sorted(i['sizes'] for i in data['icons']), ['192x192', '512x512'])

    def test_full_screen_by_the_button_and_by_alt_enter(self):
        page = self.page
        page.open()
        page.wait_for_menu()
        # 1400 x 957: the header has folded away, and its button waits in the margin.
        self.assertFalse(page.shown('full-screen'))
        page.driver.find_element('id', 'corner').click()
        page.wait_for('full screen by the corner button', lambda: page.full_screen() == 'stage')
        # The picture alone on the whole screen.
        page.wait_for('the stage on the whole screen', lambda: page.js(
            "var r = document.getElementById('stage').getBoundingClientRect();"
            "return r.top === 0 && r.width === innerWidth && r.height === innerHeight;"))
        alt_enter = lambda: ActionChains(page.driver).key_down(Keys.ALT).send_keys(Keys.ENTER) \
            .key_up(Keys.ALT).perform()
        alt_enter()
        page.wait_for('the page again', lambda: page.full_screen() is None)
        alt_enter()
        page.wait_for('full screen by Alt+Enter', lambda: page.full_screen() == 'stage')
        alt_enter()
        page.wait_for('the page again', lambda: page.full_screen() is None)
        page.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 1920, 'height': 1080, 'deviceScaleFactor': 1, 'mobile': False})
        try:
            page.wait_for('the header back', lambda: page.shown('full-screen'))
            page.driver.find_element('id', 'full-screen').click()
            page.wait_for('full screen by the button', lambda: page.full_screen() == 'stage')
            alt_enter()
            page.wait_for('the page again', lambda: page.full_screen() is None)
        finally:
            page.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
        # Alt+Enter was the page's: the menu still waits for its choice.
        self.assertEqual(page.pixel(*LOGO_PIXEL), LOGO_COLOR)

    def test_the_canvas_takes_the_largest_crisp_size_the_screen_has(self):
        page = self.page
        page.open()
        page.wait_for_menu()
        # width, height, device pixel ratio, phone; the scale, whether the header folds, the hint
        cases = [(1920, 1080, 1, False, 2, False, False),
                 (1400, 957, 1, False, 2, True, False),
                 (1400, 1100, 1, False, 2, False, False),
                 (1000, 700, 1, False, 1, False, False),
                 (1280, 800, 2, False, 1.5, False, False),
                 (390, 844, 3, True, 390 / 640, False, True),
                 (844, 390, 3, True, 390 / 480, True, False)]
        try:
            for width, height, ratio, phone, scale, folded, hint in cases:
                with self.subTest(size=(width, height, ratio)):
                    page.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                        'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': phone})
                    page.wait_for('the layout', lambda: abs(page.scale()[0] - scale) < 1e-3)
                    self.assertAlmostEqual(page.scale()[1], scale, places=3)
                    self.assertEqual(page.js("return document.body.classList.contains('folded');"), folded)
                    self.assertEqual(page.shown('hint'), hint)
                    self.assertEqual(page.shown('help'), not folded)
                    self.assertEqual(page.shown('corner'), folded)
                    if scale * ratio == int(scale * ratio):
                        # Whole device pixels from the corner keep it crisp.
                        left, top = page.js("var r = document.getElementById('screen').getBoundingClientRect();"
                                            "return [r.left * devicePixelRatio, r.top * devicePixelRatio];")
                        self.assertEqual((left, top), (round(left), round(top)))
                    self.assertEqual(page.js("return getComputedStyle(document.getElementById('screen'))"
                                             ".imageRendering;"), 'pixelated')
                    page.click(*AWAY)
                    self.assertEqual(page.pixel(*LOGO_PIXEL), LOGO_COLOR)
        finally:
            page.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def test_the_page_speaks_the_game_language(self):
        page = self.page
        page.open()
        page.wait_for_menu()
        self.assertEqual(page.words()[0], 'ru')
        self.assertIn('Найдите картинку', page.words()[1])
        # The menu's language item switches the game and the page with it, for this run.
        page.click(*LANGUAGE)
        page.wait_for('English words', lambda: page.words()[0] == 'en')
        self.assertIn('Find the picture', page.words()[1])
        self.assertEqual(page.js("return document.getElementById('full-screen').textContent;"),
                         'Full screen')
        page.driver.refresh()
        page.wait_for_menu()
        self.assertEqual(page.words()[0], 'ru')
        self.assertEqual(page.js("return document.getElementById('full-screen').textContent;"),
                         'Во весь экран')


def site_copy():
    """A copy of the site, which a test may build anew."""
    folder = tempfile.mkdtemp()
    shutil.copytree(WEB_DIR, folder, dirs_exist_ok=True)
    return folder


def rebuild_site(folder, change):
    """A new build of the site: `change` appended to the page's script, the worker written again."""
    with open(os.path.join(folder, 'page.js'), 'a') as f:
        f.write(change)
    with open(os.path.join(folder, 'service-worker.js')) as f:
        kept = re.search(r"var FILES = \[(.*)\];", f.read()).group(1)
    files = ','.join(name.strip(" '").lstrip('./') for name in kept.split(','))
    subprocess.run(['cmake', '-DSITE_DIR=' + folder,
                    '-DTEMPLATE=' + os.path.join(SOURCE_ROOT, 'src/platform/web/service-worker.js.in'),
                    '-DFILES=' + files, '-P', os.path.join(SOURCE_ROOT, 'cmake/web/site_worker.cmake')],
                   check=True)
    with open(os.path.join(folder, 'service-worker.js')) as f:
        return 'cerebrix-' + re.search(r"var VERSION = '(\w+)';", f.read()).group(1)


class OfflineSite(unittest.TestCase):
    """The site kept by its worker: each test on an origin of its own."""

    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.TemporaryDirectory()
        cls.driver = start_browser(cls.profile.name)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.profile.cleanup()

    def setUp(self):
        self.folder = site_copy()
        self.server = serve(self.folder)
        self.page = Page(self.driver, 'http://127.0.0.1:%d' % self.server.server_address[1])

    def tearDown(self):
        stop(self.server)
        shutil.rmtree(self.folder)

    def test_with_the_server_stopped_a_reload_plays_and_restore_brings_the_game_back(self):
        page = self.page
        page.open()
        page.wait_for_menu()
        page.wait_for_worker()
        page.click(*NEW_PLAYING)
        page.move(*AWAY)
        page.wait_for('the field', lambda: page.pixel(*cell(0, 0)) == UNMARKED)
        page.click(*cell(2, 1))
        page.click(*cell(4, 4), MouseButton.RIGHT)
        page.move(*AWAY)
        marked = {place: page.pixel(*cell(*place)) for place in [(2, 1), (4, 4)]}
        self.assertNotIn(UNMARKED, marked.values())
        # Leaving the game saves it; then the server goes.
        page.keys(Keys.ESCAPE)
        page.wait_for_menu()
        stop(self.server)
        page.driver.refresh()
        page.wait_for_menu()
        self.assertFalse(page.driver.execute_async_script(
            "var done = arguments[arguments.length - 1];"
            "fetch('/not-kept').then(function() { done(true); }, function() { done(false); });"),
            'the server still answers')
        page.click(*RESTORE)
        page.keys(Keys.ENTER)
        page.move(*AWAY)
        page.wait_for('the restored field', lambda: page.pixel(*cell(5, 5)) == UNMARKED)
        for place, color in marked.items():
            self.assertEqual(page.pixel(*cell(*place)), color, place)

    def test_a_new_build_replaces_the_cache_once_no_other_tab_plays(self):
        page = self.page
        page.open()
        page.wait_for_menu()
        page.wait_for_worker()
        first = page.caches()
        self.assertEqual(len(first), 1)
        first_tab = page.driver.current_window_handle
        page.driver.switch_to.new_window('tab')
        page.open()
        page.wait_for_menu()
        second_tab = page.driver.current_window_handle
        page.driver.switch_to.window(first_tab)

        # While the game runs in the other tab, the new build waits, and the page says so.
        newer = rebuild_site(self.folder, 'window.build = 2;\n')
        self.assertNotIn(newer, first)
        page.driver.refresh()
        page.wait_for_menu()
        page.wait_for('the waiting note', lambda: page.shown('update'))
        self.assertIn('других вкладках', page.js("return document.getElementById('update').textContent;"))
        self.assertIn(first[0], page.caches())

        page.driver.switch_to.window(second_tab)
        page.driver.close()
        page.driver.switch_to.window(first_tab)
        page.js("document.dispatchEvent(new Event('visibilitychange'));")
        page.wait_for('the new build in charge', lambda: page.caches() == [newer], seconds=30)
        page.wait_for('the ready note', lambda: 'новая версия' in page.js(
            "return document.getElementById('update').textContent;").lower())
        page.driver.refresh()
        page.wait_for_menu()
        self.assertEqual(page.js("return window.build;"), 2)
        self.assertFalse(page.shown('update'))


def png_rgba(path):
    """An 8-bit RGBA PNG as (width, height, rows of RGBA tuples)."""
    with open(path, 'rb') as f:
        data = f.read()
    at, idat = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, color = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and color == 6, 'not an 8-bit RGBA PNG'
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    return width, height, unfilter(zlib.decompress(idat), width, height, 4)


def headless_region(steps, box, adapter='vesa', folder_named=None, first_start_locale=None):
    """What the headless program shows in `box` after the script `steps`; with
    `first_start_locale`, as a first --home start in that locale."""
    with tempfile.TemporaryDirectory() as folder:
        if folder_named:
            os.mkdir(os.path.join(folder, folder_named))
        command, env = [HEADLESS, '--shots', folder], dict(os.environ, CEREBRIX_ADAPTER=adapter)
        if first_start_locale:
            command += ['--', '--home']
            for name in ('LC_ALL', 'LC_MESSAGES'):
                env.pop(name, None)
            env.update(LANG=first_start_locale, XDG_DATA_HOME=folder)
        subprocess.run(command, input=(steps + 'shot s.png\n').encode(), cwd=folder, env=env,
                       check=True)
        rows = read_png(os.path.join(folder, 's.png'))[2]
    left, top, right, bottom = box
    return [row[left:right + 1] for row in rows[top:bottom + 1]]


class FirstVisit(unittest.TestCase):
    def test_speaks_the_browsers_language_and_keeps_it(self):
        steps = 'wait 50\nmove %d %d\nwait 50\n' % AWAY
        english = text_of(headless_region(steps, EXIT_ITEM, first_start_locale='en_US.UTF-8'))
        self.assertNotEqual(english, text_of(headless_region(steps, EXIT_ITEM)))
        server = serve(WEB_DIR)
        try:
            with tempfile.TemporaryDirectory() as profile:
                driver = start_browser(profile, language='en-US')
                try:
                    page = Page(driver, 'http://127.0.0.1:%d' % server.server_address[1])
                    for visit in ('first', 'second'):
                        if visit == 'second':
                            driver.refresh()
                        else:
                            page.open()
                        page.wait_for_menu()
                        page.move(*AWAY)
                        page.wait_for('the English menu at the %s visit' % visit,
                                      lambda: text_of(page.region(*EXIT_ITEM)) == english)
                        self.assertIn('cerebrix:DEFAULT.CFG', page.stored())
                finally:
                    driver.quit()
        finally:
            stop(server)

    def test_the_page_speaks_it_too_and_follows_the_game(self):
        server = serve(WEB_DIR)
        profile = tempfile.TemporaryDirectory()
        driver = start_browser(profile.name, language='en-GB,en')
        try:
            page = Page(driver, 'http://127.0.0.1:%d' % server.server_address[1])
            page.open()
            page.wait_for_menu()
            self.assertEqual(page.words()[0], 'en')
            # The language is kept in the configuration the first start writes.
            self.assertIn('cerebrix:DEFAULT.CFG', page.stored())
            # The game spoke English: its language item turns it, and the page, to Russian.
            page.click(*LANGUAGE)
            page.wait_for('Russian words', lambda: page.words()[0] == 'ru')
            page.driver.refresh()
            page.wait_for_menu()
            self.assertEqual(page.words(), ('en', WORDS_EN_HELP))
        finally:
            driver.quit()
            stop(server)
            profile.cleanup()


def measure_figures(site, runs=3):
    """The README's figures for the site in `site`, served gzip-compressed: for a first and a
    second visit, the time to the first menu frame and the bytes sent; then idle CPU."""
    server = serve(site, compress=True)
    base = 'http://127.0.0.1:%d' % server.server_address[1]
    visits = {'first': [], 'second': []}
    cpu = None
    try:
        for run in range(runs):
            with tempfile.TemporaryDirectory() as profile:
                driver = start_browser(profile)
                page = Page(driver, base)
                try:
                    for visit in ('first', 'second'):
                        server.sent = 0
                        if visit == 'first':
                            page.open()
                        else:
                            driver.refresh()
                        page.wait_for('the menu logo', lambda: page.pixel(*LOGO_PIXEL) == LOGO_COLOR)
                        first_frame = page.js("return performance.now();")
                        # The first visit ends when the offline copy is kept, where there is one.
                        if visit == 'first' and os.path.exists(os.path.join(site, 'service-worker.js')):
                            page.wait_for_worker()
                        time.sleep(1)
                        visits[visit].append((first_frame, server.sent))
                    if run == 0:
                        cpu = idle_cpu(driver)
                finally:
                    driver.quit()
    finally:
        stop(server)
    for visit, results in visits.items():
        frames = sorted(r[0] for r in results)
        sent = sorted(r[1] for r in results)
        print('%s visit: first menu frame %.0f ms (median of %d; %.0f to %.0f), %.1f KiB sent'
              % (visit, frames[len(frames) // 2], len(frames), frames[0], frames[-1],
                 sent[len(sent) // 2] / 1024))
    print('idle CPU on the menu: %.1f %% of one core (renderer main thread, 20 s)' % (cpu * 100))


def idle_cpu(driver):
    driver.execute_cdp_cmd('Performance.enable', {})

    def task_seconds():
        metrics = driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
        return next(m['value'] for m in metrics if m['name'] == 'TaskDuration')

    time.sleep(2)
    before, t0 = task_seconds(), time.monotonic()
    time.sleep(20)
    return (task_seconds() - before) / (time.monotonic() - t0)


if __name__ == '__main__':
    WEB_DIR, HEADLESS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if '--figures' in sys.argv:
        for site in [WEB_DIR] + [os.path.abspath(a) for a in sys.argv[sys.argv.index('--figures') + 1:]]:
            print(site)
            measure_figures(site)
    else:
        unittest.main(argv=[sys.argv[0], '-v'] + sys.argv[3:])
