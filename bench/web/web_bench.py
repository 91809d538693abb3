"""Measures the browser build in headless Chromium and prints one FIGURE line per headline figure.

- web_download_mb: what a first visit downloads (page, JavaScript, wasm, packed data), each file
  gzip-compressed at level 6 as a web server would send it, in millions of bytes.
- web_first_menu_ms: from navigation to the first drawn main-menu frame, the median of fresh
  visits (a new browser profile each, so nothing is cached).
- web_level_frame_ms: the median time the page spends in one frame (the game's frame callback,
  drawing included) while the autopilot drives KidsRoomLevel1; web_level_frame_interval_ms beside
  it, the median time from one frame's start to the next's, says whether the browser kept up.
- web_race_frame_ms, web_run_frame_ms, web_wash_frame_ms, web_memory_frame_ms: the same median in
  each minigame while its autopilot plays, with web_race_frame_p95_ms and so on: one frame in
  twenty takes longer.

As a family's tablet would have it (a 1024 x 768 touch screen at pixel ratio 2, 10 Mbit/s and 40 ms):
- web_transfer_mb: what the server sends on a first visit until the menu shows and the service worker
  keeps the site, compressed as sent, in millions of bytes.
- web_first_menu_10mbit_ms: from navigation to the first drawn main-menu frame on that first visit.
- web_installable: 1 when Chromium finds nothing against installing the page as an app.
- web_offline_reload_ok: 1 when, the server stopped, the page reloads to its main menu and a level
  then plays.
- web_dropped_load_recovers: 1 when the network drops for 5 s (the server stopped too) in the middle
  of a first visit's download and the menu still comes.
- web_level_fps_cpu4x, web_level_frame_max_ms: the frames a second of KidsRoomLevel1 played by its
  autopilot at 1024 x 768 with the processor slowed fourfold, on a first visit, from its first frame,
  and the longest of those frames.

Usage: /usr/bin/python3 bench/web/web_bench.py SITE   (scripts/web --bench builds SITE first)
"""

import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "web"))
import hillhop_web  # noqa: E402

FIRST_VISITS = 3
LEVEL = "KidsRoomLevel1"
MINIGAMES = (("race", "RaceScene"), ("run", "RunScene"), ("wash", "WashingScene"), ("memory", "MemoryScene"))
# Frames measured once the level has settled in (its first frames load the scene's sprites).
SETTLE_SECONDS = 3
MEASURE_SECONDS = 10
PAGE_FILES = ("index.html", "index.js", "index.wasm", "index.data")


def download_mb(site):
    total = 0
    for name in PAGE_FILES:
        with open(os.path.join(site, name), "rb") as file:
            total += len(gzip.compress(file.read(), compresslevel=6))
    return total / 1e6


def first_menu_ms(address):
    times = []
    for _ in range(FIRST_VISITS):
        with hillhop_web.fresh_profile() as profile:
            driver = hillhop_web.start_chromium(profile)
            try:
                driver.get(address)
                hillhop_web.wait_for_scene(driver, "MainMenu")
                times.append(driver.execute_script("return Module.hillhopSceneTimes.MainMenu"))
            finally:
                driver.quit()
    return statistics.median(times)


def frame_times_ms(address, scene):
    """Each measured frame's time in the page and each time from one frame's start to the next's."""
    with hillhop_web.fresh_profile() as profile:
        driver = hillhop_web.start_chromium(profile)
        try:
            driver.get(f"{address}?scene={scene}&autopilot")
            hillhop_web.wait_for_scene(driver, scene)
            time.sleep(SETTLE_SECONDS)
            # Emscripten calls these around every run of the frame callback.
            driver.execute_script("""
                window.hillhopFrameStarts = [];
                window.hillhopFrames = [];
                Module.preMainLoop = function () { window.hillhopFrameStarts.push(performance.now()); };
                Module.postMainLoop = function () {
                  var starts = window.hillhopFrameStarts;
                  window.hillhopFrames.push(performance.now() - starts[starts.length - 1]);
                };""")
            time.sleep(MEASURE_SECONDS)
            frames, starts = driver.execute_script("return [window.hillhopFrames, window.hillhopFrameStarts]")
            if hillhop_web.scene(driver) != scene or len(frames) < 60:
                raise RuntimeError(f"only {len(frames)} frames of {scene} were measured")
            return frames, [later - earlier for earlier, later in zip(starts, starts[1:])]
        finally:
            driver.quit()


# How long the level is watched on the slowed processor, and how long a dropped network stays away.
SLOW_LEVEL_SECONDS = 15
DROPPED_SECONDS = 5
TABLET = (1024, 768)


def first_visit_on_a_tablet(site):
    """The first visit's bytes, its time to the menu, and whether the page is installable."""
    with hillhop_web.served(site) as served, hillhop_web.fresh_profile() as profile:
        driver = hillhop_web.start_chromium(profile, *TABLET)
        try:
            hillhop_web.as_tablet(driver, *TABLET)
            hillhop_web.set_network(driver)
            driver.get(served.address)
            hillhop_web.wait_for_scene(driver, "MainMenu", 120)
            menu_ms = driver.execute_script("return Module.hillhopSceneTimes.MainMenu")
            hillhop_web.copy_kept(driver)
            installable = not driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
            return served.sent.bytes / 1e6, menu_ms, installable
        finally:
            driver.quit()


def offline_reload_plays(site):
    with hillhop_web.served(site) as served, hillhop_web.fresh_profile() as profile:
        driver = hillhop_web.start_chromium(profile, *TABLET)
        try:
            driver.get(served.address)
            hillhop_web.wait_for_scene(driver, "MainMenu")
            if not hillhop_web.copy_kept(driver):
                return False
            served.stop()
            driver.refresh()
            hillhop_web.wait_for_scene(driver, "MainMenu")
            driver.get(f"{served.address}?scene={LEVEL}&autopilot")
            hillhop_web.wait_for_scene(driver, LEVEL)
            driver.execute_script("window.hillhopCount = 0; Module.postMainLoop = function () { ++window.hillhopCount; };")
            time.sleep(2)
            return driver.execute_script("return window.hillhopCount") > 30
        except TimeoutError:
            return False
        finally:
            driver.quit()


def dropped_load_recovers(site):
    with hillhop_web.served(site) as served, hillhop_web.fresh_profile() as profile:
        driver = hillhop_web.start_chromium(profile, *TABLET)
        try:
            hillhop_web.set_network(driver)
            driver.get(served.address)
            hillhop_web.wait_for("the download under way", lambda: int(driver.execute_script(
                "return document.getElementById('road').getAttribute('aria-valuenow')")) >= 20, 60)
            hillhop_web.set_network(driver, offline=True)
            served.stop()
            time.sleep(DROPPED_SECONDS)
            served.start()
            hillhop_web.set_network(driver)
            hillhop_web.wait_for_scene(driver, "MainMenu", 120)
            return True
        except TimeoutError:
            return False
        finally:
            driver.quit()


# Every frame of the page from its very first, with the scene it showed.
RECORD_FRAMES = """
    window.hillhopFrames = [];
    var watch = setInterval(function () {
      if (!window.Module) return;
      clearInterval(watch);
      var start = 0;
      Module.preMainLoop = function () { start = performance.now(); };
      Module.postMainLoop = function () {
        window.hillhopFrames.push([start, performance.now() - start, document.documentElement.dataset.scene || '']);
      };
    }, 0);"""


def slow_level(site):
    """Frames a second and the longest frame of the level on a slowed processor, first visit."""
    with hillhop_web.served(site) as served, hillhop_web.fresh_profile() as profile:
        driver = hillhop_web.start_chromium(profile, *TABLET)
        try:
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": TABLET[0], "height": TABLET[1], "deviceScaleFactor": 1, "mobile": False})
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_FRAMES})
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
            driver.get(f"{served.address}?scene={LEVEL}&autopilot")
            hillhop_web.wait_for_scene(driver, LEVEL, 120)
            time.sleep(SLOW_LEVEL_SECONDS)
            frames = [f for f in driver.execute_script("return window.hillhopFrames") if f[2] == LEVEL]
            if len(frames) < 60:
                raise RuntimeError(f"only {len(frames)} frames of {LEVEL} were measured")
            seconds = (frames[-1][0] - frames[0][0]) / 1000
            return (len(frames) - 1) / seconds, max(f[1] for f in frames)
        finally:
            driver.quit()


def main():
    site = sys.argv[1]
    reason = hillhop_web.missing_browser()
    print(f"FIGURE web_download_mb {download_mb(site):.2f}", flush=True)
    if reason:
        sys.exit(f"web_bench: no browser to measure in: {reason}")
    with hillhop_web.serving(site) as address:
        print(f"FIGURE web_first_menu_ms {first_menu_ms(address):.0f}", flush=True)
        frames, intervals = frame_times_ms(address, LEVEL)
        print(f"FIGURE web_level_frame_ms {statistics.median(frames):.2f}", flush=True)
        print(f"FIGURE web_level_frame_interval_ms {statistics.median(intervals):.2f}", flush=True)
        for name, scene in MINIGAMES:
            frames, _ = frame_times_ms(address, scene)
            print(f"FIGURE web_{name}_frame_ms {statistics.median(frames):.2f}", flush=True)
            print(f"FIGURE web_{name}_frame_p95_ms {statistics.quantiles(frames, n=20)[-1]:.2f}", flush=True)
    sent_mb, menu_ms, installable = first_visit_on_a_tablet(site)
    print(f"FIGURE web_transfer_mb {sent_mb:.2f}", flush=True)
    print(f"FIGURE web_first_menu_10mbit_ms {menu_ms:.0f}", flush=True)
    print(f"FIGURE web_installable {int(installable)}", flush=True)
    print(f"FIGURE web_offline_reload_ok {int(offline_reload_plays(site))}", flush=True)
    print(f"FIGURE web_dropped_load_recovers {int(dropped_load_recovers(site))}", flush=True)
    fps, longest = slow_level(site)
    print(f"FIGURE web_level_fps_cpu4x {fps:.1f}", flush=True)
    print(f"FIGURE web_level_frame_max_ms {longest:.1f}", flush=True)


if __name__ == "__main__":
    main()
