"""Start-up time of zahlsumme.exe against floor windows, all under Wine, interleaved; the wineserver
requests each makes before its window is mapped; and the size of the exe.

Usage: python3 bench/startup_windows.py [WINDOWS_BUILD] [LINUX_BUILD] [RUNS]
       (defaults: build-windows, build, 21)
WINDOWS_BUILD is configured with -DZAHLSUMME_BENCH=ON, so that it has the floors in bench/win32/:
full_window, which shows all that the program's window shows (thirteen controls, font, fitted
labels, text limits, icons) without the framework: the fair floor; bare_window_manifest, one
edit, one button and one label with the program's manifest, and bare_window, the same without
it; and entry_only, which returns at its entry point. LINUX_BUILD gives tools/map-timer.

The whole benchmark runs on one CPU (BENCH_CPU, by default the last one this process may use):
Xvfb, openbox, the wineserver and every program. Spread over cores, each request to the
wineserver costs more or less depending on which core wakes, and the times swing with it.

All programs run in one Wine session of WINDOWS_BUILD (tests/wine/session: Xvfb, openbox and a
wineserver that stays up, and Wine's desktop process kept up). Each run is one of
tools/map-timer: it starts `wine PROGRAM`, times it from just before the process starts to the
moment its window is mapped on the screen, asks that window to close as the window manager's close
button does, and waits until the process has ended. Memory is the peak resident
set of that process as Linux counts it: the program with Wine's loader and the DLLs Wine maps into
it, not the wineserver or the desktop process; it is not what Windows would report as the
process's private bytes.

Wine keeps, with its fonts, the ANSI code page of the last program that set them up, and a program
of another code page rewrites that part of the registry as it starts: about 110 requests and a few
milliseconds that belong to neither program. The floor without the manifest has the system's code
page, the others UTF-8, so whichever program came after it would pay. A program that follows one of
the other code page is therefore started once untimed and uncounted before its own run, and pays
the change there.

Requests are counted afterwards, in untimed runs under a wineserver that traces them (`-d1`): every
request of every client from the start of `wine PROGRAM` until its window is mapped (for
entry_only, until it has ended). What a program's entry point and window add is its count less
entry_only's, which is what Wine's loader and the manifest cost before any entry point runs.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # no cache of the shared modules left in the source tree
from startup import check_timer, describe, measure  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SESSION = os.path.join(ROOT, "tests", "wine", "session")
TIMEOUT = 30  # seconds for any one start or close


class WineSession:
    """The Wine session of a build's benchmark state folder: its display and its environment."""

    def __init__(self, build):
        self.state = os.path.join(build, "bench-wine")
        subprocess.run([SESSION, "start", self.state], check=True, stdout=subprocess.DEVNULL, timeout=120)
        with open(os.path.join(self.state, "display")) as file:
            self.display = file.read().strip()
        state = os.path.abspath(self.state)
        # As tests/wine/prefix.sh has it: no menu builder, and Wine's caches in the state folder.
        xdg = {f"XDG_{kind.upper()}_HOME": os.path.join(state, "xdg", kind) for kind in ("cache", "config", "data")}
        self.env = dict(os.environ, DISPLAY=self.display, WINEPREFIX=os.path.join(state, "prefix"), WINEDEBUG="-all",
                        WINEDLLOVERRIDES="winemenubuilder.exe=d", LANG="de_DE.UTF-8", **xdg)
        for name in ("WAYLAND_DISPLAY", "LC_ALL", "LC_NUMERIC", "LANGUAGE"):
            self.env.pop(name, None)
        # The session keeps Wine's desktop process up between the runs, as Windows' desktop is
        # always there; only a wineserver of the benchmark's own needs a keeper of its own.
        self.desktop_keeper = None

    def trace_requests(self):
        """Replaces the session's wineserver, and with it the session's keeper of Wine's desktop,
        with one that traces every request, and keeps the desktop up on it; returns the trace."""
        subprocess.run(["wineserver", "-k"], env=self.env, check=False)
        subprocess.run(["wineserver", "-w"], env=self.env, check=False)
        trace = RequestTrace(self.env)
        # A command prompt that waits for input.
        self.desktop_keeper = subprocess.Popen(["wine", "cmd.exe"], env=self.env, stdin=subprocess.PIPE,
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return trace

    def stop(self):
        try:
            if self.desktop_keeper:
                self.desktop_keeper.stdin.close()
                self.desktop_keeper.wait(timeout=TIMEOUT)
        finally:
            subprocess.run([SESSION, "stop", self.state], check=True, stdout=subprocess.DEVNULL, timeout=120)


class RequestTrace:
    """A wineserver in the foreground that traces every request; counts each process's own
    requests, by the Unix process id its threads give the server when they start."""

    REQUEST = re.compile(rb"^([0-9a-f]{4}): ([a-z_]+)\( ")  # a request; replies have ") = " after it
    FIRST_THREAD = re.compile(rb"^([0-9a-f]{4}): init_first_thread\( unix_pid=(\d+)")
    NEW_THREAD = re.compile(rb"^([0-9a-f]{4}): new_thread\(\) = 0 \{ tid=([0-9a-f]{4})")

    def __init__(self, env):
        self.server = subprocess.Popen(["wineserver", "-f", "-p", "-d1"], env=env, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.lock = threading.Lock()
        self.process_of_client = {}  # a client is one thread; the trace names it by its id
        self.counts = {}
        self.all = 0
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.server.stderr:
            with self.lock:
                self.take(line)

    def take(self, line):
        first = self.FIRST_THREAD.match(line)
        if first:
            self.process_of_client[first.group(1)] = int(first.group(2))
        started = self.NEW_THREAD.match(line)
        if started and started.group(1) in self.process_of_client:
            self.process_of_client[started.group(2)] = self.process_of_client[started.group(1)]
        request = self.REQUEST.match(line)
        if request and b") = " not in line:
            self.all += 1
            process = self.process_of_client.get(request.group(1))
            if process is not None:
                self.counts[process] = self.counts.get(process, 0) + 1

    def requests(self, process=None):
        """The requests so far of the Unix process PROCESS, or of every client."""
        with self.lock:
            return self.all if process is None else self.counts.get(process, 0)


# The ANSI code page of each program: UTF-8 from the program's manifest, the system's without it.
# entry_only sets up no fonts, so it leaves Wine's record of the last code page as it was.
CODE_PAGES = {"zahlsumme": "UTF-8", "fair floor": "UTF-8", "floor+manifest": "UTF-8", "floor": "system"}


class CodePageRecord:
    """The code page that Wine's fonts were last set up for, by the programs started so far."""

    def __init__(self):
        self.last = None

    def changes_for(self, name):
        """True when the program NAME, started now, would set Wine's fonts up for another code page
        than the last program did."""
        page = CODE_PAGES.get(name)
        if page is None:
            return False
        changes = self.last is not None and page != self.last
        self.last = page
        return changes


def settle(trace):
    """Waits until no request has arrived for half a second, so that a count starts from quiet."""
    before = trace.requests()
    while True:
        time.sleep(0.5)
        now = trace.requests()
        if now == before:
            return
        before = now


def count_requests(timer, trace, program, env):
    """The program's own requests from its start to its window mapped (or to its end, for a
    program without a window); the program is then closed and waited for."""
    settle(trace)
    if program.endswith("entry_only.exe"):
        process = subprocess.Popen(["wine", program], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        process.wait(timeout=TIMEOUT)
        settle(trace)  # the trace's reader catches up
        return trace.requests(process.pid)
    command = ["--timeout", str(TIMEOUT), "--hold", "wine", program]
    with tempfile.TemporaryFile("w+") as errors:
        # map-timer names the program's process once its window is mapped, and closes it when told.
        held = subprocess.Popen([timer, *command], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=errors, text=True)
        try:
            pid = held.stdout.readline().strip()
            counted = trace.requests(int(pid)) if pid else None
            held.communicate("\n", timeout=2 * TIMEOUT)
        finally:
            if held.returncode is None:
                held.kill()
                held.wait()
        check_timer(command, held.returncode, errors)
    return counted


def stripped_size(exe):
    """The size of EXE without its debugging information, as the installer ships it."""
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(exe))
        subprocess.run(["i686-w64-mingw32-strip", "-o", copy, exe], check=True)
        return os.path.getsize(copy)


def print_size(name, exe):
    for what, size in (("as built", os.path.getsize(exe)), ("stripped", stripped_size(exe))):
        print(f"{name:10s} {what}: {size:9d} bytes = {size / 1024:8.1f} KiB")


def pin_to_one_cpu():
    """Runs this process and all it starts on one CPU: BENCH_CPU, or the last one it may use."""
    cpu = int(os.environ.get("BENCH_CPU", max(os.sched_getaffinity(0))))
    os.sched_setaffinity(0, {cpu})
    return cpu


def main(build="build-windows", linux_build="build", runs="21"):
    runs = int(runs)
    floors = os.path.join(build, "bench", "win32")
    programs = {"zahlsumme": os.path.join(build, "app", "zahlsumme.exe"),
                "fair floor": os.path.join(floors, "full_window.exe"),
                "floor+manifest": os.path.join(floors, "bare_window_manifest.exe"),
                "floor": os.path.join(floors, "bare_window.exe")}
    entry_only = os.path.join(floors, "entry_only.exe")
    timer = os.path.join(linux_build, "tools", "map-timer")
    for path in (*programs.values(), entry_only, timer):
        if not os.path.exists(path):
            sys.exit(f"startup_windows: {path} is missing (see the usage at the top of this script)")
    cpu = pin_to_one_cpu()
    session = WineSession(build)
    try:
        record = CodePageRecord()

        def start(program):
            return measure(timer, ["--timeout", str(TIMEOUT), "wine", program], session.env)

        def run(name, program):
            if record.changes_for(name):
                start(program)  # untimed: pays for the other code page
            return start(program)

        for name, program in programs.items():  # warm the file cache and Wine's own start-up
            run(name, program)
        results = {name: ([], []) for name in programs}
        for _ in range(runs):
            for name, program in programs.items():
                milliseconds, mib = run(name, program)
                results[name][0].append(milliseconds)
                results[name][1].append(mib)
        trace = session.trace_requests()
        counted = {name: [] for name in (*programs, "entry only")}
        for _ in range(5):
            for name, program in (*programs.items(), ("entry only", entry_only)):
                if record.changes_for(name):
                    start(program)  # uncounted: pays for the other code page
                counted[name].append(count_requests(timer, trace, program, session.env))
    finally:
        session.stop()
    print(f"{runs} interleaved runs each under Wine on CPU {cpu}, time from start to window mapped, "
          "and peak resident memory of the Wine process")
    for name, (times, memory) in results.items():
        print(describe(name, times, "ms "), "|", describe("", memory, "MiB"))
    for floor in ("fair floor", "floor+manifest", "floor"):
        ratio_time = statistics.median(results["zahlsumme"][0]) / statistics.median(results[floor][0])
        ratio_memory = statistics.median(results["zahlsumme"][1]) / statistics.median(results[floor][1])
        print(f"zahlsumme / {floor}: time {ratio_time:.3f}x, memory {ratio_memory:.3f}x")
    loader = statistics.median(counted["entry only"])
    print(f"wineserver requests until the window is mapped, median of 5 (the loader alone: {loader:.0f})")
    for name in programs:
        total = statistics.median(counted[name])
        print(f"{name:15s} {total:6.0f} in all, {total - loader:6.0f} after the entry point")
    for name, exe in programs.items():
        print_size(name, exe)

if __name__ == "__main__":
    main(*sys.argv[1:])
