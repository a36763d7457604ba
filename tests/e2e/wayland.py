"""A real Wayland compositor and the real program on it: Weston on its X11 backend inside an Xvfb of
its own, so that xdotool's keys and clicks reach it as a person's do, and wl-clipboard for the
clipboard. The driver of desktop.py serves, with the window questions asked of Weston instead of X:
its scene graph (weston-debug) names each window's title, app id, process and place, and its
protocol log tells which surface has the keyboard.
"""

import os
import re
import shutil
import subprocess
import tempfile

from desktop import Program, XServer, run, stop_process, wait_for

# No animations: a window that goes takes the keyboard with it at once, not after its fade. No
# on-screen keyboard (the input method) to pop up over the window when a box takes the focus.
WESTON_CONFIG = """\
[core]
idle-time=0
[input-method]
path=
[shell]
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
background-color=0xff607080
"""

VIEW = re.compile(r"View \d+ \(role xdg_toplevel, PID (\d+), surface ID (\d+), top-level window"
                  r"(?: '(.*?)')?(?: of (.*?))?, 0x[0-9a-f]+\):")
PLACE = re.compile(r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")
OPAQUE = re.compile(r"\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]")
TITLE_SET = re.compile(r'\]\[proto\] client (\w+) rq xdg_toplevel@\d+\.set_title\("Zahlsumme"\)')
PPM_HEADER = re.compile(rb"P6\s+(\d+)\s+(\d+)\s+255\s")
KEYBOARD = re.compile(r"\]\[proto\] client (\w+) ev wl_keyboard@\d+\.(enter|leave)\(\d+, wl_surface@(\d+)")


class WestonUnavailable(Exception):
    """Weston does not start on this machine; the reason is its message."""


class WestonServer:
    """Weston on an Xvfb, with its socket in a runtime folder of its own. env is what a program
    there sees: the socket's full path in WAYLAND_DISPLAY, and the X display too, as a Wayland
    session with XWayland has it. Raises WestonUnavailable when Weston does not come up."""

    def __init__(self):
        self.x = XServer()
        self.runtime_dir = tempfile.mkdtemp(prefix="zahlsumme-weston-")
        self.log_path = os.path.join(self.runtime_dir, "weston.log")
        config = os.path.join(self.runtime_dir, "weston.ini")
        with open(config, "w") as out:
            out.write(WESTON_CONFIG)
        env = dict(self.x.env, XDG_RUNTIME_DIR=self.runtime_dir)
        try:
            with open(self.log_path, "w") as log:
                self.process = subprocess.Popen(
                    ["weston", "--backend=x11-backend.so", "--use-pixman", "--width=960", "--height=720",
                     "--socket=wayland-zahlsumme", f"--config={config}", "--debug", "--logger-scopes=log,proto"],
                    env=env, stdout=log, stderr=subprocess.STDOUT)
        except OSError as error:
            self.x.stop()
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
            raise WestonUnavailable(f"weston does not run: {error}") from None
        self.env = dict(self.x.env, WAYLAND_DISPLAY=os.path.join(self.runtime_dir, "wayland-zahlsumme"))
        self.window_manager = None  # the compositor is the window manager; X has none
        try:
            # Up once its shell has drawn the background: from then on it places and focuses windows.
            wait_for(self.background_shown, "Weston's desktop")
            self.output = int(wait_for(lambda: re.search(r"x11 output .*window id (\d+)", self.log()), "Weston's X window").group(1))
            # Weston follows the X pointer from the moment it enters its window, which is smaller
            # than the screen: the pointer starts outside it.
            run(["xdotool", "mousemove", "1020", "764"], self.env)
        except (AssertionError, WestonUnavailable) as error:
            log = self.log()
            self.stop()
            last_lines = " / ".join(line.strip() for line in log.strip().splitlines()[-4:])
            raise WestonUnavailable(f"{error}; its log ends: {last_lines}") from None
        self.log_offset = 0
        self.keyboard = {}  # client -> the surface it has the keyboard on
        self.program_client = None

    def log(self):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def background_shown(self):
        if self.process.poll() is not None:
            raise WestonUnavailable(f"weston ended with {self.process.returncode}")
        return "background for output" in self.scene_graph()

    def scene_graph(self):
        return run(["weston-debug", "scene-graph"], self.env, check=False)

    def toplevels(self):
        """The mapped windows, topmost first: dicts of pid, surface, title, app_id, place and
        content (left, top, right, bottom), the content being the opaque part, without the
        decoration that the toolkit draws."""
        views, view = [], None
        for line in self.scene_graph().splitlines():
            match = VIEW.search(line)
            if match:
                pid, surface, title, app_id = match.groups()
                view = dict(pid=int(pid), surface=int(surface), title=title, app_id=app_id, place=None, content=None)
                views.append(view)
            elif view and PLACE.search(line):
                view["place"] = tuple(map(int, PLACE.search(line).groups()))
            elif view and OPAQUE.search(line):
                view["content"] = tuple(map(int, OPAQUE.search(line).groups()))
            elif not line.startswith("\t\t"):
                view = None
        return views

    def keyboard_surface(self):
        """The surface of the program's window that has the keyboard, or None. The program is the
        client that last titled a window "Zahlsumme"; the log is read on from where it was left."""
        with open(self.log_path, "rb") as log:
            log.seek(self.log_offset)
            data = log.read()
        complete = data.rfind(b"\n") + 1
        self.log_offset += complete
        for line in data[:complete].decode("utf-8", errors="replace").splitlines():
            match = TITLE_SET.search(line)
            if match:
                self.program_client = match.group(1)
                continue
            match = KEYBOARD.search(line)
            if match:
                client, event, surface = match.groups()
                self.keyboard[client] = int(surface) if event == "enter" else None
        return self.keyboard.get(self.program_client)

    def stop(self):
        if self.process.poll() is None:
            stop_process(self.process)
        self.x.stop()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)


class WaylandProgram(Program):
    """The program on a WestonServer, driven through desktop.py's Program. A window is its
    surface's number in Weston; clicks land on the main window's content as Weston shows it."""

    def views(self):
        """The program's mapped windows in Weston, topmost first."""
        return [view for view in self.server.toplevels() if view["pid"] == self.process.pid]

    def view(self, window):
        shown = [view for view in self.views() if view["surface"] == window]
        if not shown:
            raise AssertionError(f"window {window} is not shown (minimised or closed)")
        return shown[0]

    def windows(self):
        return [view["surface"] for view in self.views()]

    def windows_named(self, pattern):
        return [view["surface"] for view in self.views() if re.search(pattern, view["title"] or "")]

    def point_in(self, window, x, y):
        """Moves the pointer to a point of a window's content and clicks there. A window that
        draws its own frame (the error box) marks no opaque part: all of it is content."""
        view = self.view(window)
        content = view["content"] or view["place"]
        self.click_at(content[0] + x, content[1] + y)

    def click_at(self, x, y):
        """A click at a point of Weston's screen."""
        run(["xdotool", "mousemove", "--window", str(self.server.output), str(x), str(y), "click", "1"],
            self.server.env)

    def pointer_away(self):
        """Moves the pointer to a corner of Weston's screen, away from any window: Weston draws it
        into its pictures."""
        run(["xdotool", "mousemove", "--window", str(self.server.output), "2", "2"], self.server.env)

    def capture_area(self, window, frame):
        """The window's place on the screen, with the frame that the toolkit draws (frame is
        always there)."""
        self.pointer_away()
        left, top, right, bottom = self.view(window)["place"]
        return ["-window", "root", "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage"]

    def picture(self, window):
        """The window as Weston shows it, frame included: rows of (red, green, blue) from the top
        left corner of its place."""
        data = self.save_picture(window, "ppm:-")
        # A binary PPM: "P6", width, height, the largest value (255), one blank, then the pixels.
        header = PPM_HEADER.match(data)
        if not header:
            raise AssertionError(f"import gave no picture: {data[:20]!r}")
        width, height = int(header.group(1)), int(header.group(2))
        pixels = data[header.end():]
        return [[tuple(pixels[(row * width + column) * 3:(row * width + column) * 3 + 3]) for column in range(width)]
                for row in range(height)]

    def click(self, x, y):
        self.point_in(self.window, x, y)

    def focus(self, window):
        # A click on an empty corner of the content activates the window, as with a person's mouse.
        if self.server.keyboard_surface() != window:
            self.point_in(window, 3, 3)
        wait_for(lambda: self.server.keyboard_surface() == window, "the keyboard on the window")

    def wait_for_keyboard(self):
        # A wl-copy or wl-paste takes the keyboard for a moment: keys sent before it is back are lost.
        wait_for(lambda: self.server.keyboard_surface() in self.windows(), "the keyboard back on the program")

    def key(self, *keys):
        self.wait_for_keyboard()
        super().key(*keys)

    def type(self, text):
        self.wait_for_keyboard()
        super().type(text)

    def clipboard_reader(self):
        return ["wl-paste", "--no-newline"]

    def clipboard_writer(self, text):
        # wl-copy serves the text from the background until another client takes the clipboard.
        return ["wl-copy", "--clear"] if text == "" else ["wl-copy"]

    def drag_to(self, window, left):
        """Drags a window by its title bar until its left edge is at left, as a person moves it
        out of the way. Weston moves it only once the toolkit has asked for the move, so the
        pointer goes in steps."""
        start_left, top = self.view(window)["place"][:2]
        x, y = start_left + 60, top + 15  # the bar between the icon and the title
        output = str(self.server.output)
        run(["xdotool", "mousemove", "--window", output, str(x), str(y), "mousedown", "1"], self.server.env)
        try:
            for step in range(1, 11):
                run(["xdotool", "sleep", "0.05", "mousemove", "--window", output,
                     str(x + (left - start_left) * step // 10), str(y)], self.server.env)
            wait_for(lambda: abs(self.view(window)["place"][0] - left) <= 2, "the window to move")
        finally:
            run(["xdotool", "mouseup", "1"], self.server.env)

    def send_close_request(self, window=None):
        """Clicks the close button of the title bar that the toolkit draws: Weston has no server-side
        decorations and no key that closes a window. The button sits at the bar's right end."""
        left, top, right, bottom = self.view(window or self.window)["place"]
        self.click_at(right - 20, top + 15)
