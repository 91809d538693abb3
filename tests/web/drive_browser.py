"""Plays the browser build in headless Chromium as a child would, and copies out what the page stored.

1. Opens the served page on a fresh browser profile and waits for the main menu.
2. Puts a progress file made by the desktop game into the page's data folder, as a parent copying
   it over would, and stores the folder in IndexedDB.
3. Touches the main menu's sky, which must start the sound (browsers hold it back until the player
   touches the page), taps play and the car page's choose button, steps back with the browser's back gesture from the theme page
   to the car page, which must leave the page where it is, then taps through again and into level 1
   of the kids' room, lets the autopilot (asked for in the address) drive to the finish, and waits
   until the page has stored the new progress.
4. Reloads the page, and copies the data folder that the reloaded page read into OUT/reload.
5. Closes the browser altogether, opens the page in a new one on the same profile, and copies the
   data folder again into OUT/reopened.
6. Opens the game in a second tab: the first must step aside (its picture over the game) and store
   nothing more; a touch on its picture reloads it, and then the second tab steps aside.
7. Gives the page a tall and a very wide shape: the game's canvas must fill it each time (the game
   draws its own bars where the shape is outside 4:3 to 43:18).
Every console error of every page is reported, and fails the run.

Usage: /usr/bin/python3 drive_browser.py SITE DESKTOP_USERDATA OUT [--shots DIR]
Exit codes: 0 played through, 1 failed (the reason on stderr), 77 no browser to drive here.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
import hillhop_web  # noqa: E402

# From the main menu into KidsRoomLevel1 with car 1: (scene on screen, where to tap, scene it leads to).
HUB_PATH = [
    ("MainMenu", (960, 772), "CarSelect"),
    ("CarSelect", (1638, 818), "ThemeSelect"),
    ("ThemeSelect", (960, 922), "LevelSelect"),
    ("LevelSelect", (360, 432), "KidsRoomLevel1"),
]
# A spot on the main menu with nothing to press.
EMPTY_SKY = (100, 100)
# About 35 s of driving, the 14.4 s celebration, and room for a slow machine.
LEVEL_SECONDS = 240
DATA_FILES = ("UserData.dat", "settings.db", "settings.db-wal")
# A file that a tab which has stepped aside writes into its data folder, and must not store.
STALE_FILE = "written-after-stepping-aside"
# A phone held upright, and a shape wider than any screen the game is laid out for.
PAGE_SHAPES = ((390, 844), (1600, 500))


def tap(driver, step):
    shown, (x, y), next_scene = step
    hillhop_web.wait_for_scene(driver, shown)
    # Tapping again covers a touch that landed while the screen was still sliding in.
    deadline = time.monotonic() + 30
    while hillhop_web.scene(driver) == shown:
        if time.monotonic() > deadline:
            raise TimeoutError(f'tapping ({x}, {y}) on "{shown}" never led to "{next_scene}"')
        hillhop_web.touch(driver, x, y)
        time.sleep(1.5)
    hillhop_web.wait_for_scene(driver, next_scene)


def tap_through_hub(driver):
    address = driver.current_url
    # On a tablet the first touch anywhere, here on the sky, starts the sound.
    hillhop_web.touch(driver, *EMPTY_SKY)
    hillhop_web.wait_for("the sound to start after the first touch",
                         lambda: hillhop_web.sound_state(driver) == "running", 5)
    if not driver.execute_script("return AL.currentCtx.hillhopLimiter instanceof DynamicsCompressorNode"):
        raise RuntimeError("the game's sound reaches the speakers without the limiter")
    tap(driver, HUB_PATH[0])
    tap(driver, HUB_PATH[1])
    driver.back()
    hillhop_web.wait_for_scene(driver, "CarSelect")
    if driver.current_url != address:
        raise RuntimeError(f"the back gesture left the game for {driver.current_url}")
    for step in HUB_PATH[1:]:
        tap(driver, step)


def stepped_aside(driver):
    return driver.execute_script("return document.documentElement.dataset.steppedAside === 'true'")


def two_tabs(driver, address, shots):
    """The tab opened last plays; the other stores nothing more until a touch reloads it."""
    first = driver.current_window_handle
    driver.switch_to.new_window("tab")
    driver.get(address)
    hillhop_web.wait_for_scene(driver, "MainMenu")
    second = driver.current_window_handle

    driver.switch_to.window(first)
    hillhop_web.wait_for("the first tab to step aside", lambda: stepped_aside(driver), 10)
    if shots:
        time.sleep(1)
        driver.save_screenshot(os.path.join(shots, "Web_SecondTab_Chromium.png"))
    hillhop_web.write_data_file(driver, STALE_FILE, b"an old tab's copy")
    hillhop_web.store_data_folder(driver)
    hillhop_web.touch(driver, 960, 540)
    hillhop_web.wait_for("the first tab to reload and play", lambda: not stepped_aside(driver), 10)
    hillhop_web.wait_for_scene(driver, "MainMenu")
    if hillhop_web.read_data_file(driver, STALE_FILE) is not None:
        raise RuntimeError("a tab that had stepped aside still stored its data folder")

    driver.switch_to.window(second)
    hillhop_web.wait_for("the second tab to step aside in turn", lambda: stepped_aside(driver), 10)
    errors = hillhop_web.console_errors(driver)
    driver.close()
    driver.switch_to.window(first)
    return errors


def check_canvas_fills_page(driver):
    for width, height in PAGE_SHAPES:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
        # The canvas covers the page, its pixels in the page's shape (there may be fewer or more of them).
        hillhop_web.wait_for(f"the canvas to fill a {width} x {height} page", lambda: driver.execute_script(
            "var canvas = document.getElementById('canvas'), box = canvas.getBoundingClientRect();"
            "return box.width === innerWidth && box.height === innerHeight &&"
            " Math.abs(canvas.width / canvas.height - innerWidth / innerHeight) < 0.02") and
            driver.execute_script("return innerWidth") == width, 10)


def play(site, desktop_progress, out, shots):
    errors = []
    with open(desktop_progress, "rb") as file:
        desktop_bytes = file.read()
    with hillhop_web.serving(site) as address, hillhop_web.fresh_profile() as profile:
        driver = hillhop_web.start_chromium(profile)
        try:
            driver.get(address + "?autopilot")
            hillhop_web.wait_for_scene(driver, "MainMenu")
            if shots:
                time.sleep(1)
                driver.save_screenshot(os.path.join(shots, "Web_MainMenu_Chromium.png"))
            hillhop_web.write_data_file(driver, "UserData.dat", desktop_bytes)
            hillhop_web.store_data_folder(driver)

            tap_through_hub(driver)
            if shots:
                time.sleep(12)
                driver.save_screenshot(os.path.join(shots, "Web_KidsRoomLevel1_Chromium.png"))
            hillhop_web.wait_for(
                "the level's finish in the progress file",
                lambda: hillhop_web.read_data_file(driver, "UserData.dat") not in (None, desktop_bytes),
                LEVEL_SECONDS)
            hillhop_web.store_data_folder(driver)
            errors += hillhop_web.console_errors(driver)

            driver.refresh()
            hillhop_web.wait_for_scene(driver, "MainMenu")
            hillhop_web.copy_data_folder(driver, os.path.join(out, "reload"), DATA_FILES)
            errors += hillhop_web.console_errors(driver)
        finally:
            driver.quit()

        driver = hillhop_web.start_chromium(profile)
        try:
            driver.get(address)
            hillhop_web.wait_for_scene(driver, "MainMenu")
            hillhop_web.copy_data_folder(driver, os.path.join(out, "reopened"), DATA_FILES)
            errors += two_tabs(driver, address, shots)
            check_canvas_fills_page(driver)
            errors += hillhop_web.console_errors(driver)
        finally:
            driver.quit()
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("desktop_progress")
    parser.add_argument("out")
    parser.add_argument("--shots", help="folder for screenshots of the main menu and the level")
    args = parser.parse_args()
    return hillhop_web.run_browser_test(play, args.site, args.desktop_progress, args.out, args.shots)


if __name__ == "__main__":
    sys.exit(main())
