"""Start-up time and peak memory of zahlsumme against the toolkit's floor, interleaved under Xvfb.

Usage: python3 bench/startup.py [BUILD_DIR] [RUNS]   (defaults: build, 21)
Each run starts the program, waits until its window is mapped, closes it and records the time to
map and the peak resident memory. Both programs share one Xvfb and one session bus.
"""

import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import XServer  # noqa: E402


def measure(timer, program, env):
    out = subprocess.run([timer, program], env=env, capture_output=True, text=True, timeout=60, check=True).stdout
    milliseconds, kib = out.split()
    return float(milliseconds), int(kib) / 1024


def describe(name, values, unit):
    return (f"{name:15s} median {statistics.median(values):7.1f} {unit}   "
            f"min {min(values):7.1f}   max {max(values):7.1f}")


def main(build="build", runs="21"):
    runs = int(runs)
    timer = os.path.join(build, "tools", "map-timer")
    programs = {"zahlsumme": os.path.join(build, "app", "zahlsumme"),
                "floor": os.path.join(build, "bench", "startup_floor")}
    server = XServer()
    try:
        env = dict(server.env, LANG="de_DE.UTF-8")
        for program in programs.values():  # warm the file cache and fontconfig's cache
            measure(timer, program, env)
        results = {name: ([], []) for name in programs}
        for _ in range(runs):
            for name, program in programs.items():
                milliseconds, mib = measure(timer, program, env)
                results[name][0].append(milliseconds)
                results[name][1].append(mib)
    finally:
        server.stop()
    print(f"{runs} interleaved runs each, time from start to window mapped, and peak resident memory")
    for name, (times, memory) in results.items():
        print(describe(name, times, "ms "), "|", describe("", memory, "MiB"))
    ratio_time = statistics.median(results["zahlsumme"][0]) / statistics.median(results["floor"][0])
    ratio_memory = statistics.median(results["zahlsumme"][1]) / statistics.median(results["floor"][1])
    print(f"zahlsumme / floor: time {ratio_time:.3f}x, memory {ratio_memory:.3f}x")


if __name__ == "__main__":
    main(*sys.argv[1:])
