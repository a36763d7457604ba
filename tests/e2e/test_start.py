"""End-to-end tests of the start in the environments a desktop or a shell leaves behind: which
display the program uses, and the one German line when there is none."""

import os
import shutil
import subprocess
import tempfile
import unittest

from desktop import TIMEOUT, Program, XServer, connections_at, program_command, run, wait_for, without_display
from window_case import WindowTest


class WithoutDisplay(unittest.TestCase):
    def setUp(self):
        # A runtime folder with no display sockets in it, as a fresh login has.
        self.runtime_dir = tempfile.mkdtemp(prefix="zahlsumme-runtime-")
        self.addCleanup(shutil.rmtree, self.runtime_dir, ignore_errors=True)

    def start(self, **variables):
        env = dict(without_display(os.environ), XDG_RUNTIME_DIR=self.runtime_dir, **variables)
        result = subprocess.run(program_command(), env=env, capture_output=True, text=True, timeout=TIMEOUT)
        return result.returncode, result.stderr

    def test_no_display_gives_one_line_and_exit_code_1(self):
        code, err = self.start()
        self.assertEqual(code, 1)
        self.assertEqual(err, "zahlsumme: Keine grafische Anzeige gefunden: DISPLAY ist nicht gesetzt.\n")

    def test_a_display_that_cannot_be_opened_gives_one_line_and_exit_code_1(self):
        code, err = self.start(DISPLAY=":4711")
        self.assertEqual(code, 1)
        self.assertEqual(err, "zahlsumme: Die grafische Anzeige „:4711“ lässt sich nicht öffnen.\n")

    def test_a_display_named_but_not_reachable_gives_one_german_line_and_exit_code_1(self):
        # A stale Wayland name from an ssh or sudo shell, or a platform forced to X without an X display.
        for variables in [{"WAYLAND_DISPLAY": "wayland-0"}, {"QT_QPA_PLATFORM": "xcb"}]:
            with self.subTest(**variables):
                code, err = self.start(**variables)
                self.assertEqual(code, 1, err)
                self.assertEqual(err.count("\n"), 1, err)
                self.assertTrue(err.endswith("\n"), err)
                self.assertTrue(err.startswith("zahlsumme: "), err)
                self.assertRegex(err, "grafische Anzeige|Wayland-Anzeige")


class WindowWithAStaleWaylandName(WindowTest):
    # A live X display, and a Wayland name whose socket is not in the runtime folder.
    ENV = {"WAYLAND_DISPLAY": "wayland-0"}

    def test_uses_the_x_display_quietly(self):
        self.calculate("120,5")
        self.assertEqual(self.results(), ("0,00", "1,81", "118,69"))
        self.assertEqual(self.close_and_expect_exit_code_0(), "")


class XConnections(WindowTest):
    """The program's connections to an X server of the test class's own."""

    def test_the_program_keeps_one_connection_to_the_x_server(self):
        # The display check before Qt starts keeps its connection only until Qt has made its own.
        # The window manager's is one of the server's; that of an xdotool that the driver ran goes
        # once the server has seen it go.
        path = "/tmp/.X11-unix/X" + self.server.display[1:]
        expected = 1 + (self.server.window_manager is not None)
        wait_for(lambda: connections_at(path) == expected, f"{expected} connections to the X server")


class KeyboardAtStart(unittest.TestCase):
    def test_the_main_window_takes_the_keyboard_as_it_appears(self):
        # On an X server without a window manager nothing else hands it over: the program asks.
        server = XServer()
        self.addCleanup(server.stop)
        if server.window_manager:
            self.skipTest("a window manager hands the keyboard over itself")
        app = Program(server, "de_DE.UTF-8", focus=False)
        self.addCleanup(app.stop)
        wait_for(lambda: run(["xdotool", "getwindowfocus"], server.env, check=False).strip() == str(app.window),
                 "the keyboard on the main window")


if __name__ == "__main__":
    unittest.main()
