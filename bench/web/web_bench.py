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


if __name__ == "__main__":
    main()
