"""Start-up time and peak memory of zahlsumme against the toolkit's floor, interleaved under Xvfb.

Usage: python3 bench/startup.py [BUILD_DIR] [RUNS]   (defaults: build, 21)
Each run starts the program, waits until its window is mapped, closes it and records the time to
map and the peak resident memory. Both programs share one Xvfb and one session bus.
"""

import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from desktop import XServer  # noqa: E402


def measure(timer, command, env):
    """One run of tools/map-timer: milliseconds from the start of COMMAND to its window mapped,
    and the peak resident memory of its process in MiB."""
    with tempfile.TemporaryFile("w+") as errors:
        result = subprocess.run([timer, *command], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=errors, text=True, timeout=60)
        check_timer(command, result.returncode, errors)
    milliseconds, kib = result.stdout.split()
    return float(milliseconds), int(kib) / 1024


def check_timer(command, code, errors):
    """Fails unless map-timer ended well; its messages are in the file errors (a file, not a pipe:
    a pipe would stay open as long as anything COMMAND leaves running, Wine's processes say)."""
    if code != 0:
        errors.seek(0)
        raise RuntimeError(f"map-timer {' '.join(command)} ended with {code}: {errors.read().strip()}")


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
            measure(timer, [program], env)
        results = {name: ([], []) for name in programs}
        for _ in range(runs):
            for name, program in programs.items():
                milliseconds, mib = measure(timer, [program], env)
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
