"""End-to-end tests: the built zahlsumme under Xvfb, used with mouse, keyboard and clipboard."""

import os
import subprocess
import unittest

from desktop import TIMEOUT, Program, XServer, run, wait_for

# Centres of the controls in the window's client area.
GOODS = (244, 58)
BUTTON = (244, 116)
SHIPPING = (316, 170)
DISCOUNT = (272, 210)
TOTAL = (244, 258)

server = None


def setUpModule():
    global server
    server = XServer()


def tearDownModule():
    server.stop()


class WindowTest(unittest.TestCase):
    LANG = "de_DE.UTF-8"

    ARGS = ()

    def setUp(self):
        self.app = Program(server, self.LANG, self.ARGS)
        self.addCleanup(self.app.stop)

    def enter_goods_value(self, text):
        self.app.click(*GOODS)
        self.app.key("ctrl+a", "BackSpace")
        if text:
            self.app.type(text)

    def calculate(self, text):
        self.enter_goods_value(text)
        self.app.click(*BUTTON)

    def results(self):
        return tuple(self.app.copy_box(*place) for place in (SHIPPING, DISCOUNT, TOTAL))

    def error_box(self):
        return wait_for(lambda: [w for w in self.app.windows() if w != self.app.window], "the error box")[0]


class GermanWindow(WindowTest):
    def test_starts_with_empty_results_and_the_discount_placeholder(self):
        self.assertEqual(self.app.copy_box(*GOODS), "")
        self.assertEqual(self.results(), ("", "edtRabatt", ""))

    def test_calculates_with_a_comma(self):
        for typed, expected in [("120,5", ("0,00", "1,81", "118,69")),
                                ("10", ("3,50", "0,15", "13,50")),
                                ("100,01", ("0,00", "1,50", "98,51")),
                                ("-20", ("3,50", "-0,30", "-16,50"))]:
            with self.subTest(typed=typed):
                self.calculate(typed)
                self.assertEqual(self.results(), expected)
                self.assertEqual(self.app.copy_box(*GOODS), typed)

    def test_typed_keys_move_focus_to_the_button_and_space_calculates(self):
        self.enter_goods_value("50")
        self.app.key("Tab", "Tab", "Tab", "space")
        self.assertEqual(self.results(), ("3,50", "0,75", "53,50"))

    def test_enter_in_the_goods_box_does_not_calculate(self):
        self.enter_goods_value("10")
        self.app.key("Return", "KP_Enter")
        self.assertEqual(self.results(), ("", "edtRabatt", ""))

    def test_an_invalid_value_shows_an_error_box_and_keeps_everything(self):
        self.calculate("120,5")
        for typed, message in [("abc", "„abc“ ist keine gültige Zahl."), ("", "„“ ist keine gültige Zahl.")]:
            with self.subTest(typed=typed):
                self.calculate(typed)
                box = self.error_box()
                self.assertEqual(run(["xdotool", "getwindowname", str(box)], server.env).strip(), "zahlsumme")
                self.app.focus(box)
                self.app.set_clipboard("")
                self.app.key("ctrl+c")  # a message box copies its title and text
                self.assertIn(message, wait_for(self.app.clipboard, "the message"))
                self.app.key("Return")
                wait_for(lambda: box not in self.app.windows(), "the error box to close")
                self.app.focus(self.app.window)
                self.assertEqual(self.results(), ("0,00", "1,81", "118,69"))
                self.assertEqual(self.app.copy_box(*GOODS), typed)

    def test_a_close_request_ends_the_program_with_exit_code_0(self):
        self.calculate("10")
        self.app.send_close_request()
        code, err = self.app.wait()
        self.assertEqual(code, 0, err)


class EnglishWindow(WindowTest):
    LANG = "en_US.UTF-8"

    def test_calculates_with_a_point(self):
        for typed, expected in [("120.5", ("0.00", "1.81", "118.69")), ("12345.67", ("0.00", "185.19", "12160.49"))]:
            with self.subTest(typed=typed):
                self.calculate(typed)
                self.assertEqual(self.results(), expected)

    def test_the_comma_is_not_a_number_here(self):
        self.calculate("120,5")
        box = self.error_box()
        self.app.focus(box)
        self.app.key("Return")
        wait_for(lambda: box not in self.app.windows(), "the error box to close")


class WindowWithArguments(WindowTest):
    # Neither the program nor Qt takes options from the command line.
    ARGS = ("120,5", "--help", "-platform", "offscreen", "-reverse")

    def test_arguments_change_nothing(self):
        self.assertEqual(self.results(), ("", "edtRabatt", ""))
        self.calculate("120,5")
        self.assertEqual(self.results(), ("0,00", "1,81", "118,69"))


class WithoutDisplay(unittest.TestCase):
    def start(self, env):
        result = subprocess.run([os.environ["ZAHLSUMME"]], env=env, capture_output=True, text=True, timeout=TIMEOUT)
        return result.returncode, result.stderr

    def test_no_display_gives_one_line_and_exit_code_1(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        code, err = self.start(env)
        self.assertEqual(code, 1)
        self.assertEqual(err, "zahlsumme: Keine grafische Anzeige gefunden: DISPLAY ist nicht gesetzt.\n")

    def test_a_display_that_cannot_be_opened_gives_one_line_and_exit_code_1(self):
        env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env["DISPLAY"] = ":4711"
        code, err = self.start(env)
        self.assertEqual(code, 1)
        self.assertEqual(err, "zahlsumme: Die grafische Anzeige „:4711“ lässt sich nicht öffnen.\n")


if __name__ == "__main__":
    unittest.main()
