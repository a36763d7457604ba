"""End-to-end tests: the built zahlsumme under Xvfb, used with mouse, keyboard and clipboard."""

import re
import shutil
import unittest

from desktop import XServer, launcher, run, wait_for
from window_case import DESIGNED_SIZE, EMPTY_BOX, WindowTest, controls_reach, not_a_number


class GermanWindow(WindowTest):
    def test_starts_with_empty_results_and_the_discount_placeholder(self):
        self.assertEqual(self.app.copy_box("edtWwert"), "")
        self.assertEqual(self.results(), ("", "edtRabatt", ""))

    def test_calculates_with_a_comma(self):
        # Shipping, discount, total. From 131 072 up a float's step is coarser than a cent, and the
        # three large totals are exact half cents in single precision: ties rounded away from zero.
        for typed, expected in [("120,5", ("0,00", "1,81", "118,69")),
                                ("10", ("3,50", "0,15", "13,50")),
                                ("100,01", ("0,00", "1,50", "98,51")),
                                ("-20", ("3,50", "-0,30", "-16,50")),
                                ("134405,20", ("0,00", "2016,08", "132389,13")),
                                ("1234567,89", ("0,00", "18518,52", "1216049,38"))]:
            with self.subTest(typed=typed):
                self.calculate(typed)
                self.assertEqual(self.results(), expected)
                self.assertEqual(self.app.copy_box("edtWwert"), typed)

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
        for typed, expected in [("abc", not_a_number("abc")), ("120.5", not_a_number("120.5")), ("", EMPTY_BOX)]:
            with self.subTest(typed=typed):
                self.calculate(typed)
                box = self.app.error_box()
                self.assertEqual(run(["xdotool", "getwindowname", str(box)], self.server.env).strip(), "zahlsumme")
                message = self.app.message_in(box)
                self.app.close_box(box)
                self.assertEqual(message, expected)
                self.assertEqual(self.results(), ("0,00", "1,81", "118,69"))
                self.assertEqual(self.app.copy_box("edtWwert"), typed)

    def test_a_close_request_ends_the_program_with_exit_code_0(self):
        self.calculate("10")
        self.close_and_expect_exit_code_0()

    def test_after_an_error_box_the_program_goes_on_and_still_ends_with_exit_code_0(self):
        self.calculate("abc")
        self.app.close_box(self.app.error_box())
        self.calculate("10")
        self.assertEqual(self.results(), ("3,50", "0,15", "13,50"))
        self.close_and_expect_exit_code_0()


class EnglishWindow(WindowTest):
    LANG = "en_US.UTF-8"

    def test_calculates_with_a_point(self):
        for typed, expected in [("120.5", ("0.00", "1.81", "118.69")),
                                ("12345.67", ("0.00", "185.19", "12160.49")),
                                ("1064548.37", ("0.00", "15968.23", "1048580.13"))]:
            with self.subTest(typed=typed):
                self.calculate(typed)
                self.assertEqual(self.results(), expected)

    def test_the_comma_is_not_a_number_here(self):
        self.calculate("120,5")
        self.assertEqual(self.error_message(), not_a_number("120,5", separator="."))


class FramedWindow(WindowTest):
    """The window under a window manager that frames it, as a desktop on X does."""

    @classmethod
    def setUpClass(cls):
        if launcher():
            raise unittest.SkipTest("under Wine the window manager's frame stands in for Windows' own, which the "
                                    "program sizes")
        if not shutil.which("openbox"):
            raise unittest.SkipTest("needs openbox")
        cls.server = XServer()
        cls.addClassCleanup(cls.server.stop)
        cls.server.start_window_manager(["openbox"])

    def frame(self):
        """The main window's frame on the screen, (left, top, width, height), or None before the
        manager has framed it; and its client area's width and height."""
        info = run(["xwininfo", "-id", str(self.app.window)], self.server.env)
        left, top, width, height = (int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
                                    for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))
        extents = run(["xprop", "-id", str(self.app.window), "_NET_FRAME_EXTENTS"], self.server.env, check=False)
        sides = [int(side) for side in re.findall(r"\d+", extents.partition("=")[2])]
        if len(sides) != 4 or sides[2] == 0:  # a title bar above
            return None, (width, height)
        frame_left, frame_right, frame_top, frame_bottom = sides
        return ((left - frame_left, top - frame_top, frame_left + width + frame_right, frame_top + height + frame_bottom),
                (width, height))

    def test_the_frame_has_the_designed_place_and_size_and_holds_every_control(self):
        designed = (189, 111, *DESIGNED_SIZE)
        try:
            # The manager frames the window as it maps it; the program sizes it to the frame then.
            wait_for(lambda: self.frame()[0] == designed, "the designed frame")
        except AssertionError:
            pass  # the comparison below shows what it is
        shown, (width, height) = self.frame()
        self.assertEqual(shown, designed)
        right, bottom = controls_reach()
        self.assertLessEqual(right, width)
        self.assertLessEqual(bottom, height)


class WindowWithArguments(WindowTest):
    # Neither the program nor Qt takes options from the command line.
    ARGS = ("120,5", "--help", "-platform", "offscreen", "-reverse")

    def test_arguments_change_nothing(self):
        self.assertEqual(self.results(), ("", "edtRabatt", ""))
        self.calculate("120,5")
        self.assertEqual(self.results(), ("0,00", "1,81", "118,69"))


if __name__ == "__main__":
    unittest.main()
