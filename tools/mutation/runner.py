"""Runs mutants on the workers' copies: build the changed translation unit, run the tests that
take it in, restore it."""

import os
import queue
import threading
import time
from dataclasses import dataclass

from .builds import ENTRY_PHASE, MARGIN_SECONDS, PHASES, SLOWDOWN, Copy, TestGraph, measure

# Only the Windows build takes these; only the Linux build the Qt and POSIX folders.
WINDOWS_ONLY = ("framework/win32/", "runtime/win32/", "app/win32/")
LINUX_ONLY = ("framework/qt/", "runtime/posix/")
# What only the end-to-end tests reach, on Linux: the program's entry code, and the Qt backend's
# code for a real desktop (the frame of a Wayland one) that the offscreen platform never takes.
ENTRY_REACHED = ("app/", "framework/qt/")
# The exhaustive tests spread over every core: a worker runs them on this many of its job slots.
EXHAUSTIVE_SLOTS = 3


def platforms_of(path):
    if path.startswith(WINDOWS_ONLY):
        return ("windows",)
    if path.startswith(LINUX_ONLY):
        return ("linux",)
    return ("linux", "windows")


def phases_of(path):
    return PHASES + ((ENTRY_PHASE,) if path.startswith(ENTRY_REACHED) and not path.startswith(WINDOWS_ONLY) else ())


def folder_of(path):
    """The folder a mutant's figures are counted under: runtime, framework/qt, ui, ..."""
    parts = path.split("/")
    if len(parts) > 2 and parts[1] in ("qt", "win32", "posix"):
        return "/".join(parts[:2])
    return parts[0]


@dataclass
class Result:
    mutant: object
    # killed, survived, uncompiled (the compiler refused it), untested (no test takes the file in),
    # error (the tests could not run)
    outcome: str
    detail: str
    seconds: float


class Slots:
    """The machine's share for this run: each worker holds one job slot while it builds and
    tests, the exhaustive tests hold several."""

    def __init__(self, count):
        self.free = count
        self.condition = threading.Condition()

    def take(self, count):
        with self.condition:
            self.condition.wait_for(lambda: self.free >= count)
            self.free -= count

    def give(self, count):
        with self.condition:
            self.free += count
            self.condition.notify_all()


class Runner:
    def __init__(self, repository, work, workers, platforms, report):
        self.repository = repository
        self.copies = [Copy(work, i) for i in range(workers)]
        self.platforms = platforms
        self.report = report
        self.graphs = {}
        self.times = {}
        self.slots = Slots(workers)
        self.cpus = sorted(os.sched_getaffinity(0))

    def prepare(self, files):
        """Copies the sources, builds each copy and measures the unmutated tests."""
        for platform in self.platforms:
            first = self.copies[0].builds[platform]
            self.copies[0].sync(self.repository, files)
            self.report(f"building {first.folder}")
            first.build_all(jobs=len(self.copies))
            graph = TestGraph(first)
            self.graphs[platform] = graph
            labels = {label for phase in PHASES + (ENTRY_PHASE,) for label in phase}
            numbers = {n for n, _, test_labels, _ in graph.tests if set(test_labels) & labels - set(ENTRY_PHASE)}
            self.report(f"running the unmutated tests in {first.folder}")
            self.times[platform] = measure(first, numbers, first.folder / "mutate-junit.xml", jobs=len(self.copies))
        for copy in self.copies[1:]:
            copy.sync(self.repository, files)
            for platform in self.platforms:
                self.report(f"building {copy.builds[platform].folder}")
                copy.builds[platform].build_all(jobs=len(self.copies))

    def limit(self, platform, names):
        times = self.times[platform]
        return MARGIN_SECONDS + SLOWDOWN * sum(times.get(name, 10) for name in names)

    def run_one(self, copy, mutant, index):
        started = time.monotonic()
        target = copy.source / mutant.path
        original = target.read_text(encoding="utf-8")
        try:
            target.write_text(mutant.apply(original), encoding="utf-8")
            outcome, detail = self.try_platforms(copy, mutant, index)
        finally:
            target.write_text(original, encoding="utf-8")
        return Result(mutant, outcome, detail, time.monotonic() - started)

    def try_platforms(self, copy, mutant, index):
        tested = False
        compiled = False
        for platform in platforms_of(mutant.path):
            if platform not in self.platforms:
                continue
            graph = self.graphs[platform]
            build = copy.builds[platform]
            programs = graph.programs_reaching(mutant.path)
            if not programs:
                continue
            self.slots.take(1)
            try:
                code, output = build.ninja(sorted(programs), timeout=900)
            finally:
                self.slots.give(1)
            if code != 0:
                continue
            compiled = True
            for phase in phases_of(mutant.path):
                numbers = graph.tests_for(mutant.path, phase)
                if not numbers:
                    continue
                tested = True
                names = graph.names(numbers)
                outcome = self.run_phase(build, phase, numbers, self.limit(platform, names), index)
                if outcome:
                    return "killed", f"{platform} {outcome}"
        if not compiled:
            return ("uncompiled", "") if self.any_program(mutant) else ("untested", "no test program takes it in")
        if not tested:
            return "untested", "no test runs it"
        return "survived", ""

    def any_program(self, mutant):
        return any(
            self.graphs[p].programs_reaching(mutant.path) for p in platforms_of(mutant.path) if p in self.platforms
        )

    def run_phase(self, build, phase, numbers, limit, index):
        """What killed the mutant in this phase (a failed test, a timeout), or "" if nothing."""
        slots = min(EXHAUSTIVE_SLOTS, len(self.copies)) if "exhaustive" in phase else 1
        self.slots.take(slots)
        try:
            junit = build.folder / "mutate-junit.xml"
            if slots > 1:
                # Pinned to as many processors as it holds slots.
                first = (index * slots) % len(self.cpus)
                cpus = ",".join(str(self.cpus[(first + k) % len(self.cpus)]) for k in range(slots))
                failed, _ = build.tests(numbers, timeout=limit, junit=junit, pin=cpus)
            else:
                failed, _ = build.tests(numbers, timeout=limit, junit=junit)
        finally:
            self.slots.give(slots)
        if failed is None:
            return f"timeout after {limit:.0f} s ({'+'.join(phase)})"
        real = [name for name in failed if not name.startswith("wine.session")]
        if failed and not real:
            raise RuntimeError(f"the Wine session of {build.folder} failed to start")
        return f"{real[0]} ({'+'.join(phase)})" if real else ""

    def run_all(self, mutants, on_result):
        work = queue.Queue()
        for item in enumerate(mutants):
            work.put(item)
        results = []
        lock = threading.Lock()

        def worker(copy):
            while True:
                try:
                    index, mutant = work.get_nowait()
                except queue.Empty:
                    return
                try:
                    result = self.run_one(copy, mutant, index)
                except Exception as error:  # a broken build or session: reported, not counted
                    result = Result(mutant, "error", str(error).splitlines()[0], 0.0)
                with lock:
                    results.append(result)
                    on_result(result, len(results), len(mutants))

        threads = [threading.Thread(target=worker, args=(copy,)) for copy in self.copies]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        for copy in self.copies:
            copy.builds["windows"].stop_wine()
        return results

