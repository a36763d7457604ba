"""End-to-end test over AT-SPI: what a screen reader announces for the window and its boxes."""

import json
import os
import sys
import unittest

from desktop import run, wait_for
from window_case import WindowTest

ATSPI_TREE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_tree.py")


def descendants(node):
    for child in node["children"]:
        yield child
        yield from descendants(child)


class ScreenReaderView(WindowTest):
    SCREEN_READER = True

    def applications(self):
        """The applications on the program's accessibility bus, once one shows a window."""
        desktop = json.loads(run([sys.executable, ATSPI_TREE], self.app.env))
        return [application for application in desktop["children"] if application["children"]]

    def test_the_window_is_a_frame_named_zahlsumme_and_each_box_is_named_after_its_caption(self):
        [application] = wait_for(self.applications, "the program on the accessibility bus")
        [window] = application["children"]
        self.assertEqual((window["role"], window["name"]), ("frame", "Zahlsumme"))
        boxes = [node for node in descendants(window) if node["role"] in ("text", "entry")]
        self.assertEqual(sorted(box["name"] for box in boxes), ["Rabatt", "Versandkosten", "Warenwert", "Zahlsumme"])


if __name__ == "__main__":
    unittest.main()
