"""Plays every kind of scene of the browser build in headless Chromium, and copies out what each
page stored, for browser_test.cpp to read with the game's own readers.

The browser speaks German (navigator.language "de-DE"), so the grown-ups' pages are in German and
the dates the page stores are written in German form. Each minigame plays in a window of its own, all at once, each
page served from a port of its own: every address keeps its own IndexedDB store, as two sites would.

- Minigames: the race and the memory game opened with ?scene=NAME&autopilot, the run started by
  one real swipe up, the wash's leaves blown away by the dryer pulled over the car with a finger;
  each played until it has paid its first coins. The page is then reloaded and its data folder, as
  the reloaded page read it back from IndexedDB, is copied to OUT/NAME.
- Meanwhile, in one more window, everything a grown-up does, by touch on a 16:9 page:
  - the main menu's rate star opens the gate; a wrong answer closes it and the star rests a few
    seconds, then the right answer (learnt through the game's test hook, as a grown-up reads the
    screen, and typed by touch on the gate's keys) opens the game's store page in a tab of its own,
    which holds no handle on the game's tab, and the game's tab stays where it was;
  - the lock and the gate lead to the parents' page, where the music and effects switches go off and
    the play time is set to 15 minutes; the more-apps button and the gate lead to the more-apps
    page, whose first game's tile opens its store page in a new tab;
  - a level hidden behind another tab (the window minimised) holds its music while away and shows
    its pause panel on return;
  - the rest screen's lock opens the gate, whose answer leads to the grown-ups' choice, where ten
    more minutes lead to the main menu;
  - two cards of the memory game turned by touch: the game tells whether they match;
  - the spin wheel turns (its autopilot presses the button) and its prize ride starts; reopened,
    the wheel waits: the date it stored reads back in the page.
  Its data folder is copied to OUT/GrownUps.
Every console error of every page fails the run, and so does every line in which the game logs a
picture, a sound or a file that failed it; each minigame's median frame time is printed.

Usage: /usr/bin/python3 play_every_scene.py SITE OUT [--shots DIR]
Exit codes: 0 played through, 1 failed (the reason on stderr), 77 no browser to drive here.
"""

import argparse
import contextlib
import os
import re
import sqlite3
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
import hillhop_web  # noqa: E402

# The race and the run pay at their finish, 80 to 100 s in; room for a slow machine.
MINIGAME_SECONDS = 240
DATA_FILES = ("UserData.dat", "settings.db", "settings.db-wal", "hillhop.log")
# Reference points (1920 x 1080 from the top left) on a 16:9 page.
PAGE_SHAPE = (1280, 720)
EMPTY_SKY = (100, 100)
LEVEL_SKY = (960, 300)
LOCK, MORE_APPS, RATE = (130, 970), (1590, 970), (1790, 970)
# The gate's number pad: 1 to 5 above, 6 to 9 and 0 below, the tick right of them.
GATE_KEY_X, GATE_KEY_Y = (485, 675, 865, 1055, 1245), (640, 830)
GATE_KEYS = {d: (GATE_KEY_X[(d + 9) % 10 % 5], GATE_KEY_Y[(d + 9) % 10 // 5]) for d in range(10)}
GATE_TICK = (1435, 735)
TEN_MORE_MINUTES = (640, 560)
SOUND_TAB, PLAY_TIME_TAB = (822, 230), (1060, 230)
MUSIC_SWITCH, EFFECTS_SWITCH = (1240, 590), (1240, 780)
FIFTEEN_MINUTES = (710, 753)
BACK = (140, 140)
FIRST_APP_TILE = (493, 510)
REST_LOCK = (130, 968)
PAUSE_PANEL_PLAY_ON = (1242, 757)
DRYER = (1720, 595)
# Two cards of the bottom row of the memory game's first deal, which has dealt after a few seconds.
MEMORY_CARDS, MEMORY_DEAL_SECONDS = ((420, 930), (780, 930)), 5
WASH_CAR_LEFT, WASH_CAR_RIGHT, WASH_CAR_TOP, WASH_STROKES = 500, 1200, 480, 20
# From the first coins stored to the reward panel shown whole, for a screenshot.
REWARD_SHOWN_SECONDS = 2
# A minigame's first seconds: its screen slides in, the wash's tool comes out.
FINGER_AFTER_SECONDS = 4
LEVEL = "KidsRoomLevel1"
RATE_LINK = "https://example.org/store/apps/details?id=org.example.hillhop"
FIRST_APP_LINK = "https://example.org/store/apps/details?id=org.example.puddlejumpers"
AL_PLAYING, AL_PAUSED = 0x1012, 0x1013
# What the game logs when a picture, a sound, the font or a stored file fails it: a file left out of
# the page's package, say.
TROUBLE = re.compile(r"not found|cannot|no sound file|unreadable|is missing|not saved|no locale")
# How long an unturnable wheel is watched for a ride that must not start (its autopilot presses
# after a second or two).
WAITING_WHEEL_SECONDS = 8


def log_lines(driver):
    return (hillhop_web.read_data_file(driver, "hillhop.log") or b"").decode(errors="replace").splitlines()


def troubles(driver, where):
    return [f"{where}: {line}" for line in log_lines(driver) if TROUBLE.search(line)]


def stored_coins(driver):
    """The coin count in the page's settings file, read by a copy of it (0 while there is none)."""
    with tempfile.TemporaryDirectory() as folder:
        hillhop_web.copy_data_folder(driver, folder, DATA_FILES)
        try:
            with contextlib.closing(sqlite3.connect(os.path.join(folder, "settings.db"))) as db:
                row = db.execute("SELECT value FROM settings WHERE key = 'CoinCount'").fetchone()
        except sqlite3.Error:
            return 0
    return row[0] if row else 0


def tap(driver, point, hold=0.08):
    hillhop_web.touch(driver, *point, hold=hold)


def tap_until_scene(driver, point, scene, timeout=20):
    """Taps `point` until `scene` shows (a first tap may land while a screen still slides in)."""
    deadline = time.monotonic() + timeout
    while hillhop_web.scene(driver) != scene:
        if time.monotonic() > deadline:
            raise TimeoutError(f'tapping {point} on "{hillhop_web.scene(driver)}" never led to "{scene}"')
        tap(driver, point)
        time.sleep(1.5)


def gate_answer(driver):
    """What a grown-up reads off the open gate, through the game's test hook; '' while no gate asks."""
    return driver.execute_script(
        "return Module.ccall('hillhop_test_hook', 'string', ['string'], ['gate-answer'])")


def open_gate(driver, button, timeout=30):
    """Taps a gated button until its gate asks (a first tap may land while the screen slides in, and
    the button rests a while after a wrong answer)."""
    deadline = time.monotonic() + timeout
    while True:
        tap(driver, button)
        try:
            return hillhop_web.wait_for("the gate's question", lambda: gate_answer(driver), 1.5)
        except TimeoutError:
            if time.monotonic() > deadline:
                raise


def answer_gate(driver, button, wrong_first=False):
    """Opens a gate and types the product on its keys, then the tick, after one wrong answer (the
    tick alone) if asked to."""
    answer = open_gate(driver, button)
    if wrong_first:
        tap(driver, GATE_TICK)
        hillhop_web.wait_for("the gate to close", lambda: not gate_answer(driver), 5)
        if "Wrong Answer" not in log_lines(driver):
            raise RuntimeError("the tick alone was no wrong answer")
        answer = open_gate(driver, button)
    for digit in answer:
        tap(driver, GATE_KEYS[int(digit)])
        time.sleep(0.2)
    tap(driver, GATE_TICK)


# What the pages left behind told of troubles (a page's log lines go with it when the next opens).
troubles_of_pages_left = []


def open_page(driver, address, query=""):
    if driver.execute_script("return typeof FS !== 'undefined'"):
        troubles_of_pages_left.extend(troubles(driver, hillhop_web.scene(driver)))
    driver.get(address + query)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": PAGE_SHAPE[0], "height": PAGE_SHAPE[1], "deviceScaleFactor": 1, "mobile": False})


def pages(driver):
    return [t for t in driver.execute_cdp_cmd("Target.getTargets", {})["targetInfos"] if t["type"] == "page"]


def expect_link_tab(driver, game_tab, url, before):
    """A tab of its own for `url`, holding no handle on the game's tab, which stays on the game."""
    found = hillhop_web.wait_for(f"a tab for {url}", lambda: [
        t for t in pages(driver) if t["targetId"] not in before and t["url"] == url], 10)[0]
    if found.get("canAccessOpener"):
        raise RuntimeError(f"the tab for {url} can reach the game's tab")
    address = driver.current_url
    driver.execute_cdp_cmd("Target.closeTarget", {"targetId": found["targetId"]})
    driver.switch_to.window(game_tab)
    if driver.current_url != address:
        raise RuntimeError(f"the game's tab left for {driver.current_url}")
    if f"Outside link: {url}" not in log_lines(driver):
        raise RuntimeError(f"the log does not name the link {url}")


def sources_in(driver, state):
    return driver.execute_script(
        "var state = arguments[0];"
        "return Object.values(AL.currentCtx.sources).filter(function (s) { return s.state === state; }).length",
        state)


def set_minimised(driver, minimised):
    window = driver.execute_cdp_cmd("Browser.getWindowForTarget", {})["windowId"]
    driver.execute_cdp_cmd("Browser.setWindowBounds", {
        "windowId": window, "bounds": {"windowState": "minimized" if minimised else "normal"}})
    hillhop_web.wait_for("the page's visibility to follow the window", lambda: driver.execute_script(
        "return document.visibilityState") == ("hidden" if minimised else "visible"), 5)


def grown_ups(driver, address, shots):
    game_tab = driver.current_window_handle
    open_page(driver, address)
    hillhop_web.wait_for_scene(driver, "MainMenu")
    tap(driver, EMPTY_SKY)
    hillhop_web.wait_for("the sound to start after the first touch",
                         lambda: hillhop_web.sound_state(driver) == "running", 5)

    before = {t["targetId"] for t in pages(driver)}
    answer_gate(driver, RATE, wrong_first=True)
    expect_link_tab(driver, game_tab, RATE_LINK, before)
    if hillhop_web.scene(driver) != "MainMenu":
        raise RuntimeError(f'the store page left the game on "{hillhop_web.scene(driver)}"')

    answer_gate(driver, LOCK)
    hillhop_web.wait_for_scene(driver, "ParentsPage")
    if "Language: the grown-ups' pages are in de" not in log_lines(driver):
        raise RuntimeError("a German-speaking browser did not get the grown-ups' pages in German")
    time.sleep(1)
    tap(driver, SOUND_TAB)
    time.sleep(0.5)
    tap(driver, MUSIC_SWITCH)
    time.sleep(0.5)
    tap(driver, EFFECTS_SWITCH)
    time.sleep(0.5)
    if shots:
        driver.save_screenshot(os.path.join(shots, "Web_ParentsSound_Chromium.png"))
    tap(driver, PLAY_TIME_TAB)
    time.sleep(0.5)
    tap(driver, FIFTEEN_MINUTES)
    time.sleep(0.5)
    if shots:
        driver.save_screenshot(os.path.join(shots, "Web_ParentsPlayTime_Chromium.png"))
    tap_until_scene(driver, BACK, "MainMenu")
    if sources_in(driver, AL_PLAYING):
        raise RuntimeError("a sound plays with the music and the effects switched off")

    open_page(driver, address)
    hillhop_web.wait_for_scene(driver, "MainMenu")
    answer_gate(driver, MORE_APPS)
    hillhop_web.wait_for_scene(driver, "MoreApps")
    time.sleep(1)
    before = {t["targetId"] for t in pages(driver)}
    tap(driver, FIRST_APP_TILE)
    expect_link_tab(driver, game_tab, FIRST_APP_LINK, before)

    open_page(driver, address, "?scene=RestScreen")
    hillhop_web.wait_for_scene(driver, "RestScreen")
    answer_gate(driver, REST_LOCK)
    time.sleep(1)
    tap(driver, TEN_MORE_MINUTES)
    hillhop_web.wait_for_scene(driver, "MainMenu")


def away_and_back(driver, address):
    """A level behind another tab: its sounds hold while away and under the pause panel that waits on
    return, and go on with "play on"."""
    open_page(driver, address, f"?scene={LEVEL}&autopilot")
    hillhop_web.wait_for_scene(driver, LEVEL)
    time.sleep(1)
    tap(driver, LEVEL_SKY)  # starts the sound, presses nothing
    hillhop_web.wait_for("the level's music", lambda: sources_in(driver, AL_PLAYING) > 0, 10)
    set_minimised(driver, True)
    time.sleep(1)
    playing, held = sources_in(driver, AL_PLAYING), sources_in(driver, AL_PAUSED)
    set_minimised(driver, False)
    if playing or not held:
        raise RuntimeError(f"behind another tab {playing} sounds played on and {held} were held")
    time.sleep(1)
    playing, held = sources_in(driver, AL_PLAYING), sources_in(driver, AL_PAUSED)
    if playing or not held:
        raise RuntimeError(f"under the pause panel {playing} sounds played and {held} were held")
    deadline = time.monotonic() + 10
    while not sources_in(driver, AL_PLAYING):
        if time.monotonic() > deadline:
            raise TimeoutError('the car\'s engine never went on after "play on"')
        tap(driver, PAUSE_PANEL_PLAY_ON)
        time.sleep(1)


def memory_turns(driver):
    return len([line for line in log_lines(driver) if line in ("It's a match", "No match")])


def two_memory_cards(driver, address):
    """Two cards of the memory game turned by a finger: the game says whether they match."""
    open_page(driver, address, "?scene=MemoryScene")
    hillhop_web.wait_for_scene(driver, "MemoryScene")
    time.sleep(MEMORY_DEAL_SECONDS)
    before = memory_turns(driver)
    for card in MEMORY_CARDS:
        tap(driver, card)
        time.sleep(0.8)
    hillhop_web.wait_for("the memory game's word on two cards turned by touch",
                         lambda: memory_turns(driver) > before, 10)


def daily_spin(driver, address):
    open_page(driver, address, "?scene=DailySpin&autopilot")
    hillhop_web.wait_for_scene(driver, "DailySpin")
    hillhop_web.wait_for("the wheel's prize ride", lambda: hillhop_web.scene(driver).endswith(
        tuple(f"Level{n}" for n in range(1, 10))), 60)
    hillhop_web.store_data_folder(driver)
    open_page(driver, address, "?scene=DailySpin&autopilot")
    hillhop_web.wait_for_scene(driver, "DailySpin")
    time.sleep(WAITING_WHEEL_SECONDS)
    if hillhop_web.scene(driver) != "DailySpin":
        raise RuntimeError(f'the wheel turned twice within 12 hours: on "{hillhop_web.scene(driver)}"')
    unread = [line for line in log_lines(driver) if "is not a date in this machine's format" in line]
    if unread:
        raise RuntimeError(f"the page did not read back its own date: {unread[0]}")


def swipe_up(driver):
    """The run's first swipe up starts the car, which then drives to the finish by itself."""
    hillhop_web.drag(driver, [(960, 850), (960, 700), (960, 500)], leg_seconds=0.1)


def blow_the_leaves_away(driver):
    """The dryer, pulled from its place by a finger, to and fro over the car until the leaves are off."""
    strokes = [(WASH_CAR_LEFT + (WASH_CAR_RIGHT - WASH_CAR_LEFT) * (i % 2), WASH_CAR_TOP + 20 * i)
               for i in range(WASH_STROKES)]
    hillhop_web.drag(driver, [DRYER] + strokes, leg_seconds=1)


# How each minigame is played: by its autopilot, or by a finger on the page.
MINIGAMES = (
    ("RaceScene", "autopilot", None),
    ("MemoryScene", "autopilot", None),
    ("RunScene", "", swipe_up),
    ("WashingScene", "", blow_the_leaves_away),
)


def start_minigame(driver, address, scene, options, finger):
    driver.switch_to.new_window("window")
    open_page(driver, address, f"?scene={scene}&{options}")
    hillhop_web.wait_for_scene(driver, scene)
    # Emscripten calls these around every run of the frame callback.
    driver.execute_script("""
        window.hillhopFrames = [];
        Module.preMainLoop = function () { window.hillhopFrameStart = performance.now(); };
        Module.postMainLoop = function () {
          window.hillhopFrames.push(performance.now() - window.hillhopFrameStart);
        };""")
    if finger:
        time.sleep(FINGER_AFTER_SECONDS)
        finger(driver)
    return driver.current_window_handle


def finish_minigame(driver, window, scene, out, shots):
    driver.switch_to.window(window)
    hillhop_web.wait_for(f"the coins of {scene}", lambda: stored_coins(driver) > 0, MINIGAME_SECONDS)
    if shots:
        time.sleep(REWARD_SHOWN_SECONDS)
        driver.save_screenshot(os.path.join(shots, f"Web_{scene}_Chromium.png"))
    frames = driver.execute_script("return window.hillhopFrames")
    print(f"{scene}: {len(frames)} frames, median {statistics.median(frames):.2f} ms", flush=True)
    errors = hillhop_web.console_errors(driver) + troubles(driver, scene)
    hillhop_web.store_data_folder(driver)
    driver.refresh()
    hillhop_web.wait_for_scene(driver, scene)
    hillhop_web.copy_data_folder(driver, os.path.join(out, scene), DATA_FILES)
    return errors + hillhop_web.console_errors(driver)


def play(site, out, shots):
    errors = []
    with contextlib.ExitStack() as stack:
        addresses = [stack.enter_context(hillhop_web.serving(site)) for _ in range(len(MINIGAMES) + 1)]
        profile = stack.enter_context(hillhop_web.fresh_profile())
        driver = hillhop_web.start_chromium(profile, language="de-DE")
        stack.callback(driver.quit)
        grown_ups_tab = driver.current_window_handle
        minigames = {game[0]: start_minigame(driver, address, *game) for game, address in zip(MINIGAMES, addresses)}

        driver.switch_to.window(grown_ups_tab)
        # Before the parents switch the music off.
        away_and_back(driver, addresses[-1])
        grown_ups(driver, addresses[-1], shots)
        two_memory_cards(driver, addresses[-1])
        daily_spin(driver, addresses[-1])
        hillhop_web.copy_data_folder(driver, os.path.join(out, "GrownUps"), DATA_FILES)
        errors += hillhop_web.console_errors(driver) + troubles(driver, "DailySpin")

        for scene, window in minigames.items():
            errors += finish_minigame(driver, window, scene, out, shots)
    return errors + list(dict.fromkeys(troubles_of_pages_left))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("out")
    parser.add_argument("--shots", help="folder for screenshots of the parents' page and each minigame's reward")
    args = parser.parse_args()
    return hillhop_web.run_browser_test(play, args.site, args.out, args.shots)


if __name__ == "__main__":
    sys.exit(main())
