"""The common ground of the window tests: an X server per test class and a fresh program per test."""

import unittest

from desktop import Program, XServer

RESULT_BOXES = ("edtVkosten", "edtRabatt", "edtZsumme")  # shipping, discount, total: top to bottom


def isolated(text):
    """How the error box quotes the user's text: inside directional isolates, so that the sentence
    around it reads the right way whatever the text's direction."""
    return f"„\u2068{text}\u2069“"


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
        self.app.click_on("edtWwert")
        self.app.key("ctrl+a", "BackSpace")
        if text:
            self.app.type(text)

    def calculate(self, text):
        self.enter_goods_value(text)
        self.app.click_on("btnBerechne")

    def results(self):
        return tuple(self.app.copy_box(box) for box in RESULT_BOXES)
