"""The browser build's harness: serving the page on a loopback address, and headless Chromium from
Debian's packages driven through Selenium, for scripts/web, the real-browser test and the benchmark.

Nothing here downloads anything: the browser and its driver are Debian's chromium and
chromium-driver, Selenium is Debian's python3-selenium (run this with /usr/bin/python3).
"""

import base64
import contextlib
import functools
import http.server
import os
import shutil
import socket
import socketserver
import sys
import tempfile
import threading
import time

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# The page's data folder (src/app/web/pre.js).
DATA_FOLDER = "/data/hillhop"
# The game's user interface is laid out in these reference units over the drawing area.
REFERENCE_WIDTH, REFERENCE_HEIGHT = 1920, 1080
# A browser test's exit code where there is no browser to drive.
SKIPPED = 77


def missing_browser():
    """Why no real browser can be driven here, or None when one can."""
    for tool in (CHROMIUM, CHROMEDRIVER):
        if not os.access(tool, os.X_OK):
            return f"{tool} is not installed (Debian's chromium and chromium-driver)"
    try:
        import selenium  # noqa: F401
    except ImportError:
        return "Selenium is not installed (Debian's python3-selenium, for /usr/bin/python3)"
    return None


class _SiteHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the site folder as a static host set up for it would: the brotli or gzip copy of a file
    (finish_site.py writes them) to a browser that accepts it, with the file's own type, the
    Content-Encoding and Vary headers; every file revalidated, so a new build is seen at once."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}
    encodings = (("br", ".br"), ("gzip", ".gz"))

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        if os.path.isfile(path):
            for encoding, ending in self.encodings:
                if encoding in accepted and os.path.isfile(path + ending):
                    return self._send_encoded(path, path + ending, encoding)
        return super().send_head()

    def _send_encoded(self, path, encoded, encoding):
        stat = os.stat(encoded)
        since = self.headers.get("If-Modified-Since")
        modified = self.date_time_string(int(stat.st_mtime))
        if since == modified:
            self.send_response(304)
            self.end_headers()
            return None
        file = open(encoded, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", modified)
        self.end_headers()
        return file

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def setup(self):
        super().setup()
        self.server.connections.add(self.connection)

    def finish(self):
        super().finish()
        self.server.connections.discard(self.connection)

    def copyfile(self, source, outputfile):
        counter = self.server.sent
        while True:
            block = source.read(64 * 1024)
            if not block:
                break
            outputfile.write(block)
            counter.add(len(block))

    def log_message(self, *args):
        pass


class _Counter:
    def __init__(self):
        self._lock = threading.Lock()
        self.bytes = 0

    def add(self, count):
        with self._lock:
            self.bytes += count


class _Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, *args):
        super().__init__(*args)
        self.connections = set()

    def drop_connections(self):
        for connection in list(self.connections):
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def make_server(site, port):
    """An HTTP server for the folder `site` on 127.0.0.1 (port 0: any free one); its `sent.bytes`
    counts the bytes of the files it has sent."""
    handler = functools.partial(_SiteHandler, directory=str(site))
    server = _Server(("127.0.0.1", port), handler)
    server.sent = _Counter()
    return server


class Site:
    """A site served on one loopback port in a thread, which can be stopped and started again on the
    same port (a dropped connection, the tablet offline) and pointed at another folder (a new build)."""

    def __init__(self, site):
        self.folder = str(site)
        self._server = make_server(self.folder, 0)
        self.port = self._server.server_address[1]
        self.address = f"http://127.0.0.1:{self.port}/"
        self.sent = self._server.sent
        self._thread = None
        self.start()

    def start(self):
        if self._thread:
            return
        if self._server is None:
            handler = functools.partial(_SiteHandler, directory=self.folder)
            self._server = _Server(("127.0.0.1", self.port), handler)
            self._server.sent = self.sent
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def stop(self):
        """Stops serving, and drops the downloads under way."""
        if not self._thread:
            return
        self._server.shutdown()
        self._server.drop_connections()
        self._server.server_close()
        self._server, self._thread = None, None

    def serve(self, folder):
        """From now on serves `folder` instead."""
        self.stop()
        self.folder = str(folder)
        self.start()


@contextlib.contextmanager
def serving(site):
    """Serves `site` on a free loopback port in a thread; yields the page's address."""
    with served(site) as running:
        yield running.address


@contextlib.contextmanager
def served(site):
    """Serves `site` on a free loopback port in a thread; yields the Site."""
    running = Site(site)
    try:
        yield running
    finally:
        running.stop()


def start_chromium(profile, width=1280, height=720, language=None, keep_site_data=True):
    """Headless Chromium on the profile folder `profile`, its console kept for reading; `language`
    ("de-DE") is the one the browser speaks (navigator.language), where it should not be its own;
    without `keep_site_data` the browser stores nothing for any page (site data blocked)."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                 f"--window-size={width},{height}",
                 # Outside links open tabs of their own; no name is looked up for them, nothing
                 # leaves this machine.
                 "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"):
        options.add_argument(flag)
    prefs = {}
    if language:
        options.add_argument(f"--lang={language}")
        prefs["intl.accept_languages"] = language
    if not keep_site_data:
        prefs["profile.default_content_setting_values.cookies"] = 2
    if prefs:
        options.add_experimental_option("prefs", prefs)
    # Chromium's sandbox refuses to run as root; elsewhere it stays on.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(executable_path=CHROMEDRIVER), options=options)


@contextlib.contextmanager
def fresh_profile():
    folder = tempfile.mkdtemp(prefix="hillhop-chromium-")
    try:
        yield folder
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def wait_for(what, condition, timeout):
    """Polls `condition` until it gives a true value, which it returns; raises after `timeout` s."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {timeout} s for {what}")
        time.sleep(0.1)


def as_tablet(driver, width, height):
    """Makes the page a touch screen of width x height CSS pixels at pixel ratio 2, as a tablet or a
    phone shows it (upright where it is taller than wide)."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True,
        "screenOrientation": {"type": "portraitPrimary" if height > width else "landscapePrimary",
                              "angle": 0 if height > width else 90}})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


# A family's broadband at its slower end: 10 Mbit/s down, 40 ms each way.
TABLET_NETWORK = {"offline": False, "latency": 40, "downloadThroughput": 10e6 / 8, "uploadThroughput": 5e6 / 8}


def set_network(driver, offline=False):
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {**TABLET_NETWORK, "offline": offline})


def copy_kept(driver, timeout=60):
    """Waits until the service worker keeps the site (loader.js), and says whether it does."""
    state = wait_for("the service worker's copy of the site", lambda: driver.execute_script(
        "var copy = document.documentElement.dataset.copy; return copy === 'asked' ? '' : copy"), timeout)
    return state == "kept"


def scene(driver):
    return driver.execute_script("return document.documentElement.dataset.scene || ''")


def wait_for_scene(driver, name, timeout=60):
    wait_for(f'scene "{name}" (on screen: "{scene(driver)}")', lambda: scene(driver) == name, timeout)


def drawing_area(driver):
    """The game's drawing area in CSS pixels (x, y, width, height), with the desktop's letterbox rules
    (platform/render/letterbox.h: shapes from 4:3 to 43:18 fill the page)."""
    width, height = driver.execute_script("return [window.innerWidth, window.innerHeight]")
    if width * 3 < height * 4:
        area = (width, width * 3 // 4)
    elif width * 18 > height * 43:
        area = (height * 43 // 18, height)
    else:
        area = (width, height)
    return ((width - area[0]) // 2, (height - area[1]) // 2, area[0], area[1])


def to_page(driver, x, y):
    left, top, width, height = drawing_area(driver)
    return (left + x * width / REFERENCE_WIDTH, top + y * height / REFERENCE_HEIGHT)


def touch(driver, x, y, hold=0.08):
    """A finger on the game at reference point (x, y), held for `hold` seconds."""
    from selenium.webdriver.common.actions import interaction
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.pointer_input import PointerInput

    page_x, page_y = to_page(driver, x, y)
    actions = ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
    actions.pointer_action.move_to_location(int(page_x), int(page_y))
    actions.pointer_action.pointer_down()
    actions.pointer_action.pause(hold)
    actions.pointer_action.pointer_up()
    actions.perform()


def drag(driver, points, leg_seconds=0.2):
    """A finger put down on the game at the first reference point, moved through the others, each
    move taking `leg_seconds`, and lifted at the last: a swipe, or a tool pulled over the car."""
    from selenium.webdriver.common.actions import interaction
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.pointer_input import PointerInput

    finger = PointerInput(interaction.POINTER_TOUCH, "finger")
    actions = ActionBuilder(driver, mouse=finger, duration=int(leg_seconds * 1000))
    first, *rest = [to_page(driver, x, y) for x, y in points]
    actions.pointer_action.move_to_location(int(first[0]), int(first[1]))
    actions.pointer_action.pointer_down()
    for page_x, page_y in rest:
        actions.pointer_action.move_to_location(int(page_x), int(page_y))
    actions.pointer_action.pointer_up()
    actions.perform()


def read_data_file(driver, name):
    """A file of the page's data folder as bytes, or None when it does not exist."""
    encoded = driver.execute_script(
        """
        try {
          var bytes = FS.readFile(arguments[0]);
          var text = '';
          for (var i = 0; i < bytes.length; i += 8192)
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
          return btoa(text);
        } catch (e) { return null; }
        """, f"{DATA_FOLDER}/{name}")
    return None if encoded is None else base64.b64decode(encoded)


def write_data_file(driver, name, data):
    driver.execute_script(
        "var text = atob(arguments[1]); var bytes = new Uint8Array(text.length);"
        "for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);"
        "FS.writeFile(arguments[0], bytes);",
        f"{DATA_FOLDER}/{name}", base64.b64encode(data).decode())


def copy_data_folder(driver, folder, names):
    """Copies the files `names` of the page's data folder, those that exist, into `folder`."""
    os.makedirs(folder, exist_ok=True)
    for name in names:
        data = read_data_file(driver, name)
        if data is not None:
            with open(os.path.join(folder, name), "wb") as file:
                file.write(data)


def store_data_folder(driver, timeout=30):
    """Copies the data folder to IndexedDB now and waits until the copy is stored."""
    driver.execute_script("Module.hillhopSyncData()")
    wait_for("the data folder's copy to IndexedDB", lambda: not driver.execute_script(
        "return Module.hillhopDataCopying()"), timeout)


def sound_state(driver):
    """The state of the game's Web Audio context ("running" once sound plays), or None."""
    return driver.execute_script(
        "return typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx.state : null")


def console_errors(driver):
    """The console's error lines since the last call."""
    return [entry["message"] for entry in driver.get_log("browser") if entry.get("level") == "SEVERE"]


def run_browser_test(play, *args):
    """Runs `play(*args)`, which drives a browser and returns the console errors it met, and gives the
    test's exit code: 0 played through, 1 failed (the reason on stderr), SKIPPED no browser here."""
    reason = missing_browser()
    if reason:
        print(f"skipped: {reason}")
        return SKIPPED
    try:
        errors = play(*args)
    except Exception as error:  # any failure of the run is the test's failure, told in one line
        print(f"browser run failed: {type(error).__name__}: {error}", file=sys.stderr)
        return 1
    for line in errors:
        print(f"console error: {line}", file=sys.stderr)
    return 1 if errors else 0
