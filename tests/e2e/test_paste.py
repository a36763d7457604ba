"""End-to-end tests of what pastes bring into the goods box: long texts, and characters that change
the direction of the text around them."""

import unittest

from window_case import WindowTest


class Pasting(WindowTest):
    def assert_holds(self, control, text):
        copied = self.app.copy_box(control)
        self.assertEqual(len(copied), len(text))
        self.assertTrue(copied == text, f"{control} holds another text of the same length")

    def paste_and_calculate(self, text):
        self.app.paste_into("edtWwert", text)
        self.app.click_on("btnBerechne")

    def error_message(self):
        box = self.app.error_box()
        message = self.app.message_in(box)
        self.app.close_box(box)
        return message

    def test_a_long_paste_is_calculated_whole(self):
        text = "0" * 40000 + "120,5"
        self.paste_and_calculate(text)
        self.assertEqual(self.results(), ("0,00", "1,81", "118,69"))
        self.assert_holds("edtWwert", text)

    def test_a_long_paste_with_a_letter_at_its_end_is_refused(self):
        text = "120,5" + " " * 40000 + "x"
        self.paste_and_calculate(text)
        message = self.error_message()
        self.assertTrue(message.startswith("„\u2068120,5"), message[:80])
        self.assertTrue(message.endswith("“ ist keine gültige Zahl."), message[-80:])
        self.assertEqual(self.results(), ("", "edtRabatt", ""))

    def test_a_direction_override_cannot_turn_the_message_around(self):
        self.paste_and_calculate("\u202e5,021")
        message = self.error_message()
        self.assertTrue(message.startswith("„\u2068"), ascii(message))
        self.assertIn("5,021\u2069“ ist keine gültige Zahl.", message)
        self.assertNotIn("\u202e", message)  # shown visibly, not applied


if __name__ == "__main__":
    unittest.main()
