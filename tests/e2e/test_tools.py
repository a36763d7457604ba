"""The X helpers that the tests and benchmarks rely on end by themselves and signal only their own
program, whatever that program does."""

import os
import shutil
import signal
import subprocess
import tempfile
import unittest

from desktop import TIMEOUT, XServer, run, stop_process, wait_for

MAP_TIMER = os.environ.get("MAP_TIMER")
NOBODY = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"]


@unittest.skipUnless(MAP_TIMER, "MAP_TIMER names no map-timer")
class MapTimer(unittest.TestCase):
    def setUp(self):
        self.server = XServer()
        self.addCleanup(self.server.stop)

    def map_timer(self, *args, wrapper=()):
        return subprocess.run([*wrapper, MAP_TIMER, *args], env=self.server.env, capture_output=True,
                              text=True, timeout=TIMEOUT)

    def test_a_program_that_maps_no_window_is_killed_at_the_timeout(self):
        result = self.map_timer("--timeout", "1", "sleep", "60")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "map-timer: sleep mapped no window within 1 s\n")
        self.assertEqual(result.stdout, "")

    def test_under_a_window_manager_the_programs_own_window_gets_the_close_request(self):
        # The manager maps its frame on the root; a close request to the frame would go unheard,
        # and the program would never end.
        if not shutil.which("openbox"):
            self.skipTest("needs openbox")
        self.server.start_window_manager(["openbox"])
        result = self.map_timer("--timeout", "20", os.environ["ZAHLSUMME"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"^\d+\.\d\d \d+\n$")

    def test_what_the_program_prints_or_leaves_running_stays_off_the_output(self):
        # A process the program leaves behind would hold a pipe open, and a caller reading the
        # output to its end would wait for it.
        folder = tempfile.mkdtemp(prefix="zahlsumme-map-timer-")
        self.addCleanup(shutil.rmtree, folder)
        left = os.path.join(folder, "left")
        self.addCleanup(lambda: os.kill(int(open(left).read()), signal.SIGKILL))
        with open(os.path.join(folder, "stderr"), "w+") as errors:
            result = subprocess.run([MAP_TIMER, "--timeout", "20", "sh", "-c",
                                     'echo noise; sleep 60 2>/dev/null & echo $! > "$1"; exec "$0"',
                                     os.environ["ZAHLSUMME"], left],
                                    env=self.server.env, stdout=subprocess.PIPE, stderr=errors, text=True,
                                    timeout=TIMEOUT)
        self.assertEqual(result.returncode, 0)
        self.assertRegex(result.stdout, r"^\d+\.\d\d \d+\n$")

    def test_hold_names_the_running_program_and_closes_it_only_when_told(self):
        timer = subprocess.Popen([MAP_TIMER, "--timeout", "20", "--hold", os.environ["ZAHLSUMME"]],
                                 env=self.server.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.addCleanup(stop_process, timer)
        pid = int(timer.stdout.readline())
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            self.assertEqual(cmdline.read().split(b"\0")[0], os.environ["ZAHLSUMME"].encode())
        # Held, the program keeps its window: no close request has reached it.
        wait_for(lambda: run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Zahlsumme$"],
                             self.server.env, check=False).split(), "the program's window to be there")
        self.assertIsNone(timer.poll(), "map-timer went on without being told")
        out, _ = timer.communicate("\n", timeout=TIMEOUT)
        self.assertEqual(timer.returncode, 0)
        self.assertRegex(out, r"^\d+\.\d\d \d+\n$")

    def test_a_program_that_cannot_be_started_fails_at_once_and_signals_nothing(self):
        # As a user who may run only one process, the fork fails. Another process of that user
        # must survive: a signal to "every process" would reach it.
        if os.geteuid() != 0 or not shutil.which("setpriv") or not shutil.which("prlimit"):
            self.skipTest("needs root, setpriv and prlimit to run as a user whose fork fails")
        if subprocess.run([*NOBODY, "test", "-x", MAP_TIMER]).returncode != 0:
            self.skipTest(f"the user nobody cannot run {MAP_TIMER}")
        bystander = subprocess.Popen([*NOBODY, "sleep", "60"])
        self.addCleanup(stop_process, bystander)
        result = self.map_timer("--timeout", "5", "true", wrapper=[*NOBODY, "prlimit", "--nproc=1:1"])
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"^map-timer: cannot start true: .+\n$")
        self.assertIsNone(bystander.poll(), "the bystander was signalled")


if __name__ == "__main__":
    unittest.main()
