"""End-to-end tests of what pastes bring into the goods box: long texts, line breaks, invisible
characters and characters that change the direction of the text around them."""

import os
import unittest

from desktop import centre, run, wait_for
from window_case import TOO_LONG, WindowTest, not_a_number

LIMIT = 1000  # the characters a box takes


class Pasting(WindowTest):
    def assert_holds(self, control, text):
        copied = self.app.copy_box(control)
        self.assertEqual(len(copied), len(text))
        self.assertTrue(copied == text, f"{control} holds another text of the same length")

    def paste_and_calculate(self, text):
        self.app.paste_into("edtWwert", text)
        self.app.click_on("btnBerechne")

    def paste_through_the_context_menu(self, control, text):
        """Pastes as a person who right-clicks into the box and picks "Einfügen" by its underlined
        letter, which Wine's menu and Qt's German one underline differently."""
        self.app.set_clipboard(text)
        pid = str(self.app.app_pid())
        before = set(self.app.search("--pid", pid))
        x, y = centre(control)
        run(["xdotool", "mousemove", "--window", str(self.app.window), str(x), str(y), "click", "3"],
            self.server.env)
        wait_for(lambda: set(self.app.search("--pid", pid)) - before, "the context menu")
        self.app.key("i" if os.environ.get("ZAHLSUMME_LAUNCHER") else "udiaeresis")

    def test_a_paste_up_to_the_limit_is_calculated_whole(self):
        text = "0" * (LIMIT - 5) + "120,5"
        self.paste_and_calculate(text)
        self.assertEqual(self.results(), ("0,00", "1,81", "118,69"))
        self.assert_holds("edtWwert", text)

    def test_a_long_paste_with_a_letter_at_its_end_is_refused(self):
        text = "120,5" + " " * (LIMIT - 6) + "x"
        self.paste_and_calculate(text)
        message = self.error_message()
        self.assertTrue(message.startswith("„120,5   "), message[:80])
        self.assertTrue(message.endswith(" …“ ist keine gültige Zahl. Bitte einen Betrag wie 120,50 eingeben."),
                        message[-80:])
        self.assertEqual(self.results(), ("", "edtRabatt", ""))

    def test_a_megabyte_paste_is_refused_and_the_box_keeps_its_text(self):
        self.enter_goods_value("50")
        self.app.paste_into("edtWwert", "1" * (1 << 20))
        self.assertEqual(self.error_message(), TOO_LONG)
        self.assertEqual(self.app.copy_box("edtWwert"), "50")
        self.app.click_on("btnBerechne")
        self.assertEqual(self.results(), ("3,50", "0,75", "53,50"))

    def test_line_breaks_around_a_pasted_number_are_ignored(self):
        for text in ["\r\n120,5\r\n", "\n120,5\n"]:
            with self.subTest(text=ascii(text)):
                self.paste_and_calculate(text)
                self.assertEqual(self.results(), ("0,00", "1,81", "118,69"))

    def test_a_pasted_amount_with_its_euro_sign_is_calculated(self):
        for text in ["120,50 €", "€\u00a0120,50\r\n"]:
            with self.subTest(text=ascii(text)):
                self.paste_and_calculate(text)
                self.assertEqual(self.results(), ("0,00", "1,81", "118,69"))

    def test_a_paste_through_the_context_menu_keeps_the_line_breaks_too(self):
        self.paste_through_the_context_menu("edtWwert", "\r\n120,5\r\n")
        self.app.click_on("btnBerechne")
        self.assertEqual(self.results(), ("0,00", "1,81", "118,69"))

    def test_invisible_and_control_characters_are_named_in_the_message(self):
        for text, quote in [("120,5\u200b", "120,5[U+200B]"),
                            ("120\t,5", "120[Tab],5"),
                            ("120\r\n,5", "120[Zeilenumbruch],5"),
                            ("\u202e5,021", "[U+202E]5,021")]:  # a direction override is shown, not applied
            with self.subTest(text=ascii(text)):
                self.paste_and_calculate(text)
                self.assertEqual(self.error_message(), not_a_number(quote))

    def test_right_to_left_text_is_quoted_without_direction_marks(self):
        for text in ["\u0661\u0662", "\u05e1\u05db\u05d5\u05dd 120,5"]:  # Arabic-Indic digits; Hebrew and digits
            with self.subTest(text=ascii(text)):
                self.paste_and_calculate(text)
                self.assertEqual(self.error_message(), not_a_number(text))


if __name__ == "__main__":
    unittest.main()
