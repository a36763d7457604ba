"""End-to-end tests: the numeric keypad's decimal key types the decimal separator of the regional
settings, whatever the keyboard layout puts on it, under a German and a US layout."""

import unittest

from desktop import run
from window_case import WindowTest

# The keysym each layout puts on the keypad's decimal key with NumLock on: a comma, or a point.
# xdotool reaches it with Shift, which gives the same level of a keypad key.
KEYPAD_DECIMAL = {"de": "KP_Separator", "us": "KP_Decimal"}


class KeypadDecimalKey:
    """The cases for one pair of regional settings (LANG, SEPARATOR) and keyboard layout (LAYOUT),
    which is set on the test class's own X server before its programs start."""

    LAYOUT = None
    SEPARATOR = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        run(["setxkbmap", "-display", cls.server.display, cls.LAYOUT], cls.server.env)

    def number(self, text):
        return text.replace(",", self.SEPARATOR)

    def test_the_keypads_decimal_key_types_the_separator_and_the_amount_calculates(self):
        self.enter_goods_value("120")
        self.app.key(KEYPAD_DECIMAL[self.LAYOUT])
        self.app.type("5")
        self.assertEqual(self.app.copy_box("edtWwert"), self.number("120,5"))
        self.app.click_on("btnBerechne")
        self.assertEqual(self.results(), tuple(map(self.number, ("0,00", "1,81", "118,69"))))

    def test_the_main_keys_for_point_and_comma_type_themselves(self):
        self.enter_goods_value("1")
        self.app.key("period", "comma")
        self.assertEqual(self.app.copy_box("edtWwert"), "1.,")


class GermanSettingsGermanLayout(KeypadDecimalKey, WindowTest):
    LANG, SEPARATOR, LAYOUT = "de_DE.UTF-8", ",", "de"


class GermanSettingsUSLayout(KeypadDecimalKey, WindowTest):
    LANG, SEPARATOR, LAYOUT = "de_DE.UTF-8", ",", "us"


class EnglishSettingsGermanLayout(KeypadDecimalKey, WindowTest):
    LANG, SEPARATOR, LAYOUT = "en_US.UTF-8", ".", "de"


class EnglishSettingsUSLayout(KeypadDecimalKey, WindowTest):
    LANG, SEPARATOR, LAYOUT = "en_US.UTF-8", ".", "us"


if __name__ == "__main__":
    unittest.main()
