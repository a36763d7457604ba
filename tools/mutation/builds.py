"""The mutation check's own copies of the sources and their builds, which tests cover which
source, and running those tests.

Each worker has a copy of the working tree (tracked and new files, uncommitted edits included;
only changed files are rewritten, so that builds stay incremental) with a Linux build beside it
and, when Windows code is mutated, a cross-built Windows build whose tests run under Wine.
"""

import json
import os
import shutil
import signal
import subprocess
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# The labels run for a mutant, in this order; the next phase runs only if the mutant survived the
# last. The exhaustive tests take tens of seconds, so they run only for what the unit and widget
# tests let through; the end-to-end tests only for what they alone reach (runner.ENTRY_REACHED).
PHASES = (("unit", "widget"), ("exhaustive",))
ENTRY_PHASE = ("e2e",)
# A hung test counts as a kill: a phase may take this many times what it took unmutated, plus a
# margin for a busy machine.
SLOWDOWN = 5
MARGIN_SECONDS = 30


def run(command, cwd=None, env=None, timeout=None):
    """Runs command in a process group of its own, so that a timeout ends all of it."""
    process = subprocess.Popen(
        command,
        cwd=cwd,
        env=env,
        stdout=subprocess.PIPE,
        stderr=subprocess.STDOUT,
        text=True,
        start_new_session=True,
    )
    try:
        output, _ = process.communicate(timeout=timeout)
        return process.returncode, output
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.communicate()
        return None, ""


def checked(command, **options):
    code, output = run(command, **options)
    if code != 0:
        raise RuntimeError(f"{' '.join(map(str, command))} failed:\n{output[-4000:]}")
    return output


def tracked_files(repository):
    listed = checked(["git", "-C", str(repository), "ls-files", "-z", "--cached", "--others", "--exclude-standard"])
    return [path for path in listed.split("\0") if path and (Path(repository) / path).is_file()]


def build_environment():
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    if shutil.which("ccache"):
        env.setdefault("CCACHE_NOHASHDIR", "1")
    return env


class Build:
    """One build folder of one copy: Linux or Windows."""

    def __init__(self, copy, platform):
        self.copy = copy
        self.platform = platform
        self.folder = copy.root / ("build" if platform == "linux" else "build-windows")
        self.graph = None

    def configure(self):
        if (self.folder / "build.ninja").exists():
            return
        options = [
            "-G",
            "Ninja",
            "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
            # Without debug information: smaller objects, faster links, the same code.
            "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG",
            "-DZAHLSUMME_BENCH=OFF",
        ]
        if shutil.which("ccache"):
            options.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
        if self.platform == "windows":
            options.append(f"-DCMAKE_TOOLCHAIN_FILE={self.copy.source}/cmake/mingw-i686.cmake")
        env = dict(build_environment(), CCACHE_BASEDIR=str(self.copy.root.parent))
        checked(["cmake", "-S", str(self.copy.source), "-B", str(self.folder), *options], env=env)

    def ninja(self, targets=(), jobs=1, timeout=None):
        env = dict(build_environment(), CCACHE_BASEDIR=str(self.copy.root.parent))
        return run(["ninja", "-C", str(self.folder), f"-j{jobs}", *targets], env=env, timeout=timeout)

    def build_all(self, jobs):
        self.configure()
        code, output = self.ninja(jobs=jobs)
        if code != 0:
            raise RuntimeError(f"the unmutated build in {self.folder} fails:\n{output[-4000:]}")

    def tests(self, test_numbers, timeout, junit, jobs=1, pin=None):
        """Runs the ctest tests of those numbers: (the failed ones, or None when they took longer
        than timeout; {name: seconds})."""
        junit.unlink(missing_ok=True)
        selection = "0,0,0," + ",".join(str(n) for n in sorted(test_numbers))
        command = ["ctest", "--test-dir", str(self.folder), "-I", selection, f"-j{jobs}", "--output-junit", str(junit)]
        if jobs == 1:
            command.append("--stop-on-failure")
        if pin:
            command = ["taskset", "-c", pin, *command]
        code, _ = run(command, env=build_environment(), timeout=timeout)
        if code is None:
            return None, {}
        if not junit.exists():
            return (["ctest"] if code != 0 else []), {}
        failed = []
        times = {}
        for case in ElementTree.parse(junit).getroot().iter("testcase"):
            times[case.get("name")] = float(case.get("time") or 0)
            if case.get("status") == "fail" or case.find("failure") is not None:
                failed.append(case.get("name"))
        if code != 0 and not failed:
            failed.append("ctest")
        return failed, times

    def stop_wine(self):
        state = self.folder / "wine"
        if self.platform == "windows" and state.exists():
            run([str(self.copy.source / "tests/wine/session"), "stop", str(state)], timeout=60)


class Copy:
    """A worker's copy of the sources, at WORK/copy-N/src, with its builds beside it."""

    def __init__(self, work, index):
        self.root = Path(work).resolve() / f"copy-{index}"
        self.source = self.root / "src"
        self.builds = {"linux": Build(self, "linux"), "windows": Build(self, "windows")}

    def sync(self, repository, files):
        """Makes the copy hold exactly files of repository, rewriting only what differs."""
        wanted = set(files)
        for path in wanted:
            original = (Path(repository) / path).read_bytes()
            target = self.source / path
            if not target.exists() or target.read_bytes() != original:
                target.parent.mkdir(parents=True, exist_ok=True)
                target.write_bytes(original)
                shutil.copymode(Path(repository) / path, target)
        if self.source.exists():
            for existing in self.source.rglob("*"):
                if existing.is_file() and str(existing.relative_to(self.source)) not in wanted:
                    existing.unlink()


class TestGraph:
    """Which ctest tests a build has, with their labels, and which of them each source reaches:
    from ctest's list of tests and ninja's graph (the inputs of each test program and the headers
    each object read)."""

    def __init__(self, build):
        folder = build.folder
        source = build.copy.source
        executables = set()
        for line in checked(["ninja", "-C", str(folder), "-t", "targets", "all"]).splitlines():
            name, _, rule = line.rpartition(": ")
            if "EXECUTABLE_LINKER" in rule:
                executables.add(name)
        listing = json.loads(checked(["ctest", "--test-dir", str(folder), "--show-only=json-v1"]))
        self.tests = []  # (number, name, labels, programs)
        for number, test in enumerate(listing["tests"], start=1):
            properties = {p["name"]: p["value"] for p in test.get("properties", [])}
            words = list(test.get("command", []))
            for setting in properties.get("ENVIRONMENT", []):
                words.extend(setting.partition("=")[2].split(";"))
            programs = set()
            for word in words:
                try:
                    relative = str(Path(word).resolve().relative_to(folder))
                except ValueError:
                    continue
                if relative in executables:
                    programs.add(relative)
            self.tests.append((number, test["name"], tuple(properties.get("LABELS", [])), programs))
        depends = self._object_dependencies(folder, source)
        self.sources_of = {}
        for program in {p for test in self.tests for p in test[3]}:
            reached = set()
            for line in checked(["ninja", "-C", str(folder), "-t", "inputs", program]).splitlines():
                reached |= depends.get(line.strip(), set())
                reached.add(self._relative(folder, source, line.strip()))
            self.sources_of[program] = {path for path in reached if path}

    @staticmethod
    def _relative(folder, source, name):
        try:
            return str((folder / name).resolve().relative_to(source))
        except ValueError:
            return None

    def _object_dependencies(self, folder, source):
        depends = {}
        current = None
        for line in checked(["ninja", "-C", str(folder), "-t", "deps"]).splitlines():
            if line and not line.startswith(" "):
                current = line.split(":", 1)[0]
                depends[current] = set()
            elif line.strip() and current:
                depends[current].add(self._relative(folder, source, line.strip()))
        return depends

    def programs_reaching(self, path):
        return {program for program, sources in self.sources_of.items() if path in sources}

    def tests_for(self, path, labels):
        """The numbers of the tests with one of labels whose programs take in the file at path."""
        programs = self.programs_reaching(path)
        return {
            number
            for number, _, test_labels, test_programs in self.tests
            if set(test_labels) & set(labels) and test_programs & programs
        }

    def names(self, numbers):
        return [name for number, name, _, _ in self.tests if number in numbers]


def measure(build, numbers, junit, jobs):
    """Runs the unmutated tests once: they must pass, and their times set the mutants' limits."""
    failed, times = build.tests(numbers, timeout=7200, junit=junit, jobs=jobs)
    if failed:
        raise RuntimeError(f"unmutated tests fail in {build.folder}: {', '.join(failed)}")
    return times
