"""Drives the program's window that is already on the X display that DISPLAY names, with
desktop.py's driver, for the shell scripts that start the program themselves (the installer test).

Usage: FORM_LAYOUT=build/tools/form-layout python3 tests/e2e/drive.py calculate VALUE BOX
Types VALUE into the goods box of the window titled "Zahlsumme", clicks "Berechne" and prints the
text of the box BOX (named as in the form) as a person copies it. ZAHLSUMME_COPY_SETTLE is how
long a slow program gets to answer the copy, as in desktop.py.
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache of the driver left in the source tree
from desktop import Driver, has_window_manager, wait_for  # noqa: E402


class Display:
    """The X display of this process's environment, as desktop.py's driver needs it."""

    def __init__(self):
        self.env = dict(os.environ)
        self.window_manager = has_window_manager(self.env)


def calculate(value, box):
    display = Display()
    app = Driver(display, display.env, None)
    app.window = wait_for(lambda: app.windows_named("^Zahlsumme$"), "the window titled Zahlsumme")[0]
    app.focus(app.window)
    app.calculate(value)
    print(app.copy_box(box))


if __name__ == "__main__":
    command, *arguments = sys.argv[1:] or ["help"]
    if command != "calculate" or len(arguments) != 2:
        sys.exit(__doc__.strip())
    calculate(*arguments)
