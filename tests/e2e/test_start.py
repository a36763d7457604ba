"""End-to-end tests of the start without a usable display: one German line and exit code 1."""

import os
import shutil
import subprocess
import tempfile
import unittest

from desktop import TIMEOUT, program_command, without_display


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


if __name__ == "__main__":
    unittest.main()
