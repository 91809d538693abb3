"""Listens to the game as OpenAL Soft's wave writer hears it and prints FIGURE lines.

Each minigame's autopilot run, and a level's, plays headless through OpenAL Soft with its wave-file
writer as the device (ALSOFT_CONF), all at once (a run through a sound device keeps to the clock, so
each lasts its game time). Then, for each run's file:

- <name>_full_scale_samples: samples at full scale or beyond (the mix clipped, or the limiter held a
  peak right at the ceiling); the aim is none.
- <name>_loudest_window_db: how far the loudest 0.4 s of the run stands above its median 0.4 s, in
  dB of their RMS; the aim is at most 10. The windows run back to back from the run's first sound;
  windows of digital silence have no level and stay out of the median.

Usage: /usr/bin/python3 bench/sound/sound_levels.py EXECUTABLE   (a release build's build/release/hillhop)
The exit code is 1 when a run misses either aim.
"""

import math
import os
import struct
import subprocess
import sys
import tempfile
from array import array

# Each run: the figure's name, the scene, its game seconds (the whole play and what celebrates it).
RUNS = (
    ("race", "RaceScene", 80),
    ("run", "RunScene", 80),
    ("wash", "WashingScene", 100),
    ("memory", "MemoryScene", 60),
    ("level", "KidsRoomLevel1", 50),
)
WINDOW_SECONDS = 0.4
SILENT_DB = -60.0
MOST_ABOVE_MEDIAN_DB = 10.0


def read_wave(path):
    """The samples of a wave file the writer made (16-bit or 32-bit float, any layout), as floats."""
    with open(path, "rb") as f:
        data = f.read()
    pos, fmt, samples = 12, None, b""
    while pos + 8 <= len(data):
        chunk, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if chunk == b"fmt ":
            tag, channels, rate, _, _, bits = struct.unpack("<HHIIHH", body[:16])
            fmt = (channels, rate, bits)
        elif chunk == b"data":
            samples = body
        pos += 8 + size + (size & 1)
    if fmt is None:
        raise ValueError(f"{path}: no format chunk")
    channels, rate, bits = fmt
    if bits == 32:
        values = array("f")
        values.frombytes(samples[:len(samples) // 4 * 4])
        return channels, rate, list(values)
    values = array("h")
    values.frombytes(samples[:len(samples) // 2 * 2])
    return channels, rate, [v / 32768.0 for v in values]


def levels(path):
    channels, rate, samples = read_wave(path)
    full_scale = sum(1 for v in samples if abs(v) >= 1.0)
    step = int(WINDOW_SECONDS * rate) * channels
    windows = []
    for start in range(0, len(samples) - step + 1, step):
        energy = sum(v * v for v in samples[start:start + step]) / step
        windows.append(10 * math.log10(energy) if energy > 0 else -math.inf)
    sounding = sorted(w for w in windows if w > SILENT_DB)
    if not sounding:
        return full_scale, math.inf
    return full_scale, sounding[-1] - sounding[len(sounding) // 2]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    game = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="hillhop-sound-") as work:
        missed = listen(game, work)
    sys.exit(1 if missed else 0)


def listen(game, work):
    """Plays every run at once into `work` and prints its figures; True when one misses an aim."""
    running = []
    for name, scene, seconds in RUNS:
        wave = os.path.join(work, name + ".wav")
        config = os.path.join(work, name + ".conf")
        with open(config, "w") as f:
            f.write(f"drivers = wave\n\n[wave]\nfile = {wave}\n")
        command = [game, "--headless", "--audio", "openal", "--size", "320x240", "--scene", scene,
                   "--autopilot", "--seed", "3", "--seconds", str(seconds),
                   "--data-dir", os.path.join(work, name + "-data")]
        environment = dict(os.environ, ALSOFT_CONF=config)
        running.append((name, wave, subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                                     stderr=subprocess.DEVNULL)))
    missed = False
    for name, wave, process in running:
        if process.wait() != 0:
            print(f"{name}: the run failed with exit code {process.returncode}", file=sys.stderr)
            missed = True
            continue
        full_scale, loudest = levels(wave)
        print(f"FIGURE {name}_full_scale_samples {full_scale}")
        print(f"FIGURE {name}_loudest_window_db {loudest:.1f}")
        missed |= full_scale > 0 or loudest > MOST_ABOVE_MEDIAN_DB
    return missed


if __name__ == "__main__":
    main()
