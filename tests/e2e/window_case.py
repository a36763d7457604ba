"""The common ground of the window tests: an X server per test class and a fresh program per test."""

import unittest

from desktop import Program, XServer, layout

RESULT_BOXES = ("edtVkosten", "edtRabatt", "edtZsumme")  # shipping, discount, total: top to bottom


def not_a_number(quote, separator=","):
    """The error box's message for a goods value that is not a number; quote is the user's text as
    the box shows it, between „ and “."""
    return f"„{quote}“ ist keine gültige Zahl. Bitte einen Betrag wie 120{separator}50 eingeben."


EMPTY_BOX = "Bitte einen Warenwert eingeben."
TOO_LONG = "Ein Eingabefeld nimmt höchstens 1000 Zeichen auf; der Text im Feld bleibt, wie er war."


# The main window's designed outer size, frame included, and how far its controls reach in its
# client area.
DESIGNED_SIZE = (429, 321)


def controls_reach():
    return (max(left + width for left, _, width, _ in layout().values()),
            max(top + height for _, top, _, height in layout().values()))


class WindowTest(unittest.TestCase):
    PROGRAM = Program  # the driver: desktop.py's for X, wayland.py's on Weston
    LANG = "de_DE.UTF-8"
    ARGS = ()
    ENV = None
    SCREEN_READER = False

    @classmethod
    def setUpClass(cls):
        cls.server = XServer()
        cls.addClassCleanup(cls.server.stop)

    def setUp(self):
        self.app = self.PROGRAM(self.server, self.LANG, self.ARGS, env=self.ENV, screen_reader=self.SCREEN_READER)
        self.addCleanup(self.app.stop)

    def enter_goods_value(self, text):
        self.app.enter_goods_value(text)

    def calculate(self, text):
        self.app.calculate(text)

    def results(self):
        return tuple(self.app.copy_box(box) for box in RESULT_BOXES)

    def error_message(self):
        """The message of the error box that the program shows now; the box is closed after."""
        box = self.app.error_box()
        message = self.app.message_in(box)
        self.app.close_box(box)
        return message

    def close_and_expect_exit_code_0(self):
        """Asks the main window to close, as its close button does; the program must end with
        exit code 0. Returns its standard error."""
        self.app.send_close_request()
        code, err = self.app.wait()
        self.assertEqual(code, 0, err)
        return err
