"""End-to-end tests in a Wayland session: the built zahlsumme as a native client of Weston, used
with keyboard, mouse and the Wayland clipboard; the name it gives its windows, there and on X;
and the German line when Qt's Wayland support is missing."""

import configparser
import os
import shutil
import subprocess
import tempfile
import unittest

from desktop import TIMEOUT, program_command, run, wait_for, without_display
from wayland import WaylandProgram, WestonServer, WestonUnavailable
from window_case import DESIGNED_SIZE, WindowTest, controls_reach, not_a_number

DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging",
                             "de.zahlsumme.Zahlsumme.desktop")


def desktop_entry():
    """The desktop entry's id (its file name) and its StartupWMClass."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(DESKTOP_ENTRY, encoding="utf-8")
    return os.path.basename(DESKTOP_ENTRY).removesuffix(".desktop"), entry["Desktop Entry"]["StartupWMClass"]


# Where Qt's title bar on Wayland draws its buttons: 18 pixels wide, 5 apart, the close button 8 from
# the right edge, minimise the third; their marks lie in rows 4 to 20 from the top.
MINIMISE_FROM_RIGHT = 8 + 2 * (18 + 5) + 9


def marks_where_qt_draws_minimise_and_maximise(picture):
    """How many pixels in the part of a window's title bar where Qt draws minimise and maximise
    differ from that row's first pixel: 0 where the bar is plain, across or graded downwards."""
    width = len(picture[0])
    columns = range(width - 8 - 3 * 18 - 2 * 5, width - 8 - 18 - 5)
    return sum(1 for row in picture[4:21] for column in columns
               if max(abs(a - b) for a, b in zip(row[column], row[columns[0]])) > 24)


class WaylandWindow(WindowTest):
    PROGRAM = WaylandProgram

    @classmethod
    def setUpClass(cls):
        try:
            cls.server = WestonServer()
        except WestonUnavailable as error:
            raise unittest.SkipTest(f"Weston cannot start here: {error}")
        cls.addClassCleanup(cls.server.stop)

    def test_the_window_is_a_wayland_window_named_by_the_desktop_entry(self):
        # The program has an X display too, as in a session with XWayland, and still is Weston's own client.
        main = self.app.view(self.app.window)
        self.assertEqual((main["title"], main["app_id"]), ("Zahlsumme", desktop_entry()[0]))
        self.assertEqual(run(["xdotool", "search", "--pid", str(self.app.process.pid)], self.server.env, check=False), "")

    def test_the_window_with_the_title_bar_qt_draws_has_the_designed_size_and_holds_every_control(self):
        main = self.app.view(self.app.window)
        left, top, right, bottom = main["place"]
        self.assertEqual((right - left, bottom - top), DESIGNED_SIZE)
        content_left, content_top, content_right, content_bottom = main["content"]
        self.assertGreater(content_top, top)  # below the title bar
        reach_right, reach_bottom = controls_reach()
        self.assertLessEqual(reach_right, content_right - content_left)
        self.assertLessEqual(reach_bottom, content_bottom - content_top)

    def test_typed_keys_tab_to_the_button_and_space_and_enter_calculate(self):
        for typed, press, expected in [("50", "space", ("3,50", "0,75", "53,50")),
                                       ("120,5", "Return", ("0,00", "1,81", "118,69"))]:
            with self.subTest(press=press):
                self.enter_goods_value(typed)
                self.app.key("Tab", "Tab", "Tab", press)
                self.assertEqual(self.results(), expected)

    def test_enter_in_the_goods_box_does_not_calculate(self):
        self.enter_goods_value("10")
        self.app.key("Return")
        self.assertEqual(self.results(), ("", "edtRabatt", ""))

    def test_a_paste_from_the_wayland_clipboard_is_calculated(self):
        self.app.paste_into("edtWwert", " 120,5\n")
        self.app.click_on("btnBerechne")
        self.assertEqual(self.results(), ("0,00", "1,81", "118,69"))

    def test_the_error_box_is_modal_over_the_window_and_german(self):
        self.calculate("abc")
        box = self.app.error_box()
        views = self.app.views()
        self.assertEqual([view["surface"] for view in views], [box, self.app.window], "the box on top")
        self.assertEqual((views[0]["title"], views[0]["app_id"]), ("zahlsumme", desktop_entry()[0]))
        # Weston places the box anywhere: moved beside the window, it leaves the button free, and a
        # click on the button while the box is up shows no second box. There is room on one side.
        main_left, _, main_right, _ = views[1]["place"]
        width = views[0]["place"][2] - views[0]["place"][0]
        self.app.drag_to(box, 0 if main_left >= width else main_right)
        self.app.click_on("btnBerechne")
        message = self.app.message_in(box)
        self.app.close_box(box)
        self.assertEqual(message, not_a_number("abc"))
        self.assertEqual(self.app.windows(), [self.app.window])

    def test_the_error_box_has_a_close_button_only_and_stays_when_clicked_where_minimise_would_be(self):
        self.calculate("abc")
        box = self.app.error_box()
        # Qt's own title bar, the main window's, has minimise and maximise left of its close button;
        # the box's bar is plain there.
        self.assertGreater(marks_where_qt_draws_minimise_and_maximise(self.app.picture(self.app.window)), 0)
        self.assertEqual(marks_where_qt_draws_minimise_and_maximise(self.app.picture(box)), 0)
        left, top, right, _ = self.app.view(box)["place"]
        self.app.click_at(right - MINIMISE_FROM_RIGHT, top + 15)
        message = self.app.message_in(box)  # the box still takes the keyboard
        self.assertEqual(self.app.windows(), [box, self.app.window], "the box on top")
        self.assertEqual(message, not_a_number("abc"))
        # Its close button sits where Qt's does, and closes it.
        self.app.send_close_request(box)
        wait_for(lambda: self.app.windows() == [self.app.window], "the box to close")

    def test_the_close_button_ends_the_program_with_exit_code_0(self):
        self.calculate("10")
        self.close_and_expect_exit_code_0()


class WindowClassOnX(WindowTest):
    def test_wm_class_is_the_desktop_entrys_startup_wm_class(self):
        # WM_CLASS(STRING) = "instance", "class": StartupWMClass names the class.
        names = run(["xprop", "-id", str(self.app.window), "WM_CLASS"], self.server.env).split("=", 1)[1]
        self.assertEqual([name.strip(' "\n') for name in names.split(",")][1], desktop_entry()[1])


class WithoutTheWaylandPlugin(unittest.TestCase):
    """A Wayland session whose Qt lacks its Wayland plugin: Qt's platform folder is hidden behind an
    empty one in a mount namespace of the test's own."""

    def test_names_the_missing_wayland_support_and_its_package(self):
        plugins = run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"], os.environ).strip()
        empty = tempfile.mkdtemp(prefix="zahlsumme-platforms-")
        self.addCleanup(shutil.rmtree, empty, ignore_errors=True)
        env = dict(without_display(os.environ), WAYLAND_DISPLAY="wayland-0", XDG_RUNTIME_DIR=empty)
        hide = f'mount --bind "$1" "$2/platforms" && exec "${{@:3}}"'
        try:
            result = subprocess.run(["unshare", "--mount", "--map-root-user", "bash", "-c", hide, "hide", empty,
                                     plugins, *program_command()],
                                    env=env, capture_output=True, text=True, timeout=TIMEOUT)
        except FileNotFoundError:
            self.skipTest("unshare is not installed")
        if result.stderr.startswith(("unshare:", "mount:")):
            self.skipTest(f"no mount namespace of our own here: {result.stderr.strip()}")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, "zahlsumme: Die Wayland-Anzeige „wayland-0“ lässt sich nicht nutzen: "
                                        "Die Wayland-Unterstützung fehlt (Paket qt6-wayland).\n")


if __name__ == "__main__":
    unittest.main()
