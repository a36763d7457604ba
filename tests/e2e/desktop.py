"""A real X server and the real program on it, driven with xdotool and the X clipboard.

The program to start is ZAHLSUMME, run through the words of ZAHLSUMME_LAUNCHER when that is set
(for example "wine" for the Windows build). ZAHLSUMME_WINDOW_MANAGER names a window manager to run
on each X server (for example "openbox"). Under Wine, ZAHLSUMME_MESSAGE_BOX_READER and
ZAHLSUMME_CLIPBOARD_WRITER name the Windows helpers of tools/win32 that read a message box's text and
set the clipboard. Controls are found by their names in the form description, which gives their
places in the window's client area; FORM_LAYOUT names tools/form-layout, which reads them with the
framework's own parser.
"""

import functools
import os
import shlex
import shutil
import signal
import subprocess
import tempfile
import time

TIMEOUT = 10  # seconds for any one wait
FORM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ui", "TForm1.form")


def run(args, env, timeout=TIMEOUT, check=True):
    """Runs a helper command and returns its standard output."""
    result = subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout)
    if check and result.returncode != 0:
        raise AssertionError(f"{args} failed ({result.returncode}): {result.stderr.strip()}")
    return result.stdout


def wait_for(condition, what, timeout=TIMEOUT):
    """Polls condition() until it gives something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


def connections_at(path):
    """How many connections a server has at the Unix socket path (or at its abstract twin): its
    end of each in the kernel's table of sockets, besides the ones it listens on (state 01)."""
    with open("/proc/net/unix", encoding="utf-8") as table:
        ends = [line.split() for line in table.read().splitlines()[1:]]
    return len([end for end in ends if end[-1].lstrip("@") == path and end[5] != "01"])


# What tells a program which display to use: a desktop session's, or a stale one's from a shell.
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")


def without_display(env):
    return {name: value for name, value in env.items() if name not in DISPLAY_VARIABLES}


def launcher():
    """The words that start a program of the build under test: none for Linux, "wine" for Windows."""
    return shlex.split(os.environ.get("ZAHLSUMME_LAUNCHER", ""))


def program_command():
    return [*launcher(), os.environ["ZAHLSUMME"]]


@functools.cache
def layout():
    """The controls of the main window: name -> (left, top, width, height) in the client area."""
    controls = {}
    for line in run([os.environ["FORM_LAYOUT"], FORM], os.environ).splitlines():
        name, *place = line.split()
        controls[name] = tuple(map(int, place))
    return controls


def centre(control, scale=1.0):
    """The centre of a control in the window's client area, in pixels of a screen at scale."""
    left, top, width, height = layout()[control]
    return int((left + width // 2) * scale), int((top + height // 2) * scale)


def has_window_manager(env):
    # A manager announces itself on the root window once it manages the screen.
    return "window id" in run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env, check=False)


class XServer:
    """An Xvfb on a display number it picks itself, with the window manager that
    ZAHLSUMME_WINDOW_MANAGER names; stopped by stop(). It never resets: a reset when the last
    client leaves (a poll of xdotool's, say) drops a program that is connecting at that moment."""

    def __init__(self, screen="1024x768x24"):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as reader:
            number = reader.readline().strip()
        if not number:
            self.process.kill()
            raise AssertionError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(without_display(os.environ), DISPLAY=self.display)
        self.window_manager = None
        if os.environ.get("ZAHLSUMME_WINDOW_MANAGER"):
            self.start_window_manager(shlex.split(os.environ["ZAHLSUMME_WINDOW_MANAGER"]))

    def start_window_manager(self, command):
        self.window_manager = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL)
        wait_for(lambda: has_window_manager(self.env), "the window manager")

    def stop(self):
        for process in filter(None, (self.window_manager, self.process)):
            stop_process(process)


def stop_process(process):
    process.terminate()
    try:
        process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class SessionBus:
    """A D-Bus session bus of its own, so that a program, and the accessibility bus it starts, meet
    no other program's; address is its address."""

    def __init__(self, env):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                                        pass_fds=(write_end,), env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as reader:
            self.address = reader.readline().strip()
        if not self.address:
            stop_process(self.process)
            raise AssertionError("dbus-daemon did not start")

    def stop(self):
        stop_process(self.process)


class Driver:
    """The program's main window on an X server, driven as a person does: clicks, keys and the
    clipboard. server gives the display's environment (env) and whether a window manager runs
    (window_manager); env is the environment of the helpers; window is the main window; scale is
    the screen scale the program draws at (the controls' places grow with it)."""

    def __init__(self, server, env, window, scale=1.0):
        self.server = server
        self.env = env
        self.window = window
        self.scale = scale

    def search(self, *criteria):
        """The visible windows that xdotool finds for the criteria."""
        out = run(["xdotool", "search", "--onlyvisible", *criteria], self.server.env, check=False)
        return [int(line) for line in out.split()]

    def windows_named(self, pattern):
        return self.search("--name", pattern)

    def windows(self):
        """The program's visible windows: the main window and any box it shows."""
        return self.search("--pid", str(self.app_pid()), "--name", ".")

    def app_pid(self):
        return int(run(["xdotool", "getwindowpid", str(self.window)], self.server.env))

    def focus(self, window):
        # A window manager hands the focus to the window it activates; without one, X sets it directly.
        action = "windowactivate" if self.server.window_manager else "windowfocus"
        run(["xdotool", action, "--sync", str(window)], self.server.env)

    def click(self, x, y):
        """A left click at a point of the main window's client area."""
        run(["xdotool", "mousemove", "--window", str(self.window), str(x), str(y), "click", "1"],
            self.server.env)

    def click_on(self, control):
        """A left click on the centre of a control of the main window, named as in the form."""
        self.click(*centre(control, self.scale))

    def type(self, text):
        run(["xdotool", "type", "--delay", "15", "--", text], self.server.env)

    def enter_goods_value(self, text):
        """Clears the goods box and types text into it."""
        self.click_on("edtWwert")
        self.key("ctrl+a", "BackSpace")
        if text:
            self.type(text)

    def calculate(self, text):
        """Types text as the goods value and clicks "Berechne"."""
        self.enter_goods_value(text)
        self.click_on("btnBerechne")

    def key(self, *keys):
        run(["xdotool", "key", "--delay", "30", *keys], self.server.env)

    def clipboard_reader(self):
        return ["xclip", "-o", "-selection", "clipboard"]

    def clipboard_writer(self, text):
        """The command that puts text on the clipboard, read from its standard input."""
        writer = os.environ.get("ZAHLSUMME_CLIPBOARD_WRITER")
        if writer:
            # Wine takes a new X clipboard into its own some time later, so a paste right after
            # could still bring the old text; its own clipboard, set directly, has it at once.
            return [*launcher(), writer]
        # xclip serves the selection from the background until another client takes it or the
        # server goes, to any number of requests.
        return ["xclip", "-i", "-selection", "clipboard"]

    def clipboard_or_none(self):
        """The clipboard's text, or None when no owner gives one (nobody holds it, or its owner
        does not answer with a text)."""
        result = subprocess.run(self.clipboard_reader(), env=self.env, capture_output=True, text=True,
                                timeout=TIMEOUT)
        return result.stdout if result.returncode == 0 else None

    def set_clipboard(self, text):
        subprocess.run(self.clipboard_writer(text), input=text.encode("utf-8"), env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=TIMEOUT, check=True)

    def paste_into(self, control, text):
        """Replaces a box's text as a person pastes: put text on the clipboard, click into the box,
        select all, paste."""
        self.set_clipboard(text)
        self.click_on(control)
        self.key("ctrl+a", "ctrl+v")

    def copy_box(self, control, settle=None):
        """Reads a box as a person copies it: click into it, select all, copy. An empty box copies
        nothing, so the clipboard keeps a marker put there first: the box is empty only when the
        marker is still there to be read at the end. A clipboard that cannot be read or holds
        anything else is a copy that failed, and fails the test. settle is how long a slow program
        gets to answer (ZAHLSUMME_COPY_SETTLE seconds unless given, 1 by default; Wine needs more
        after long texts)."""
        settle = settle or float(os.environ.get("ZAHLSUMME_COPY_SETTLE", "1"))
        marker = "<nichts kopiert>"
        self.set_clipboard(marker)
        wait_for(lambda: self.clipboard_or_none() == marker, "the marker on the clipboard")
        self.click_on(control)
        self.key("ctrl+a", "ctrl+c")
        deadline = time.monotonic() + settle
        while True:
            copied = self.clipboard_or_none()
            if copied not in (None, "", marker):
                return copied
            if time.monotonic() > deadline:
                break
            time.sleep(0.05)
        if copied == marker:
            return ""  # nothing to copy: the box is empty
        raise AssertionError(f"copying {control} failed: the clipboard gives {copied!r}")

    def error_box(self):
        """The box the program shows over its main window, once it is there."""
        return wait_for(lambda: [w for w in self.windows() if w != self.window], "the error box")[0]

    def message_in(self, box):
        """The message of a box, copied with Ctrl+C as a person copies it: Qt copies the title line
        and then the text. Wine's boxes copy nothing; ZAHLSUMME_MESSAGE_BOX_READER names the
        Windows helper (tools/win32) that reads the text there instead."""
        reader = os.environ.get("ZAHLSUMME_MESSAGE_BOX_READER")
        if reader:
            title = run(["xdotool", "getwindowname", str(box)], self.server.env).strip()
            return run([*launcher(), reader, title], self.env)
        self.focus(box)
        self.set_clipboard("")
        self.key("ctrl+c")
        return wait_for(self.clipboard_or_none, "the message").partition("\n")[2]

    def close_box(self, box):
        """Confirms a box with Enter and gives the focus back to the main window."""
        self.focus(box)
        self.key("Return")
        wait_for(lambda: box not in self.windows(), "the box to close")
        self.focus(self.window)

    def capture_area(self, window, frame):
        """import's words for the part of the screen that shows a window; frame adds the window
        manager's frame."""
        return ["-window", str(window), *(["-frame"] if frame else [])]

    def save_picture(self, window, target, frame=False):
        """Takes a picture of a window as the screen shows it; target is import's: a file name, or
        FORMAT:- for the data, which is returned. Eight bits a colour, as the screen has them."""
        return subprocess.run(["import", *self.capture_area(window, frame), "-depth", "8", target], env=self.server.env,
                              capture_output=True, timeout=TIMEOUT, check=True).stdout

    def send_close_request(self, window=None):
        run([os.environ["SEND_CLOSE_REQUEST"], str(window or self.window)], self.server.env)


class Program(Driver):
    """The program on an X server, with its own home, runtime folder and session bus.

    env changes the program's environment: a name with the value None is removed; scale is the
    Driver's. focus=False leaves the keyboard where the program's start puts it. screen_reader switches
    on the desktop's accessibility bus before the start, as a screen reader does. Its standard
    error goes to a file of its own, apart from the session bus's messages."""

    def __init__(self, server, lang, args=(), wrapper=(), env=None, scale=1.0, screen_reader=False,
                 start_timeout=TIMEOUT, focus=True):
        super().__init__(server, None, None, scale)
        self.home = tempfile.mkdtemp(prefix="zahlsumme-home-")
        runtime_dir = os.path.join(self.home, "runtime")
        os.mkdir(runtime_dir, 0o700)
        self.stderr_path = os.path.join(self.home, "stderr")
        self.bus = SessionBus(server.env)
        self.env = dict(server.env, HOME=self.home, XDG_RUNTIME_DIR=runtime_dir, LANG=lang,
                        DBUS_SESSION_BUS_ADDRESS=self.bus.address)
        # Its regional settings from LANG alone, and the settings, data and caches of its own home, not
        # of one that the environment names.
        for name in ("LC_ALL", "LC_NUMERIC", "LANGUAGE", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                     "XDG_STATE_HOME"):
            self.env.pop(name, None)
        for name, value in (env or {}).items():
            if value is None:
                self.env.pop(name, None)
            else:
                self.env[name] = value
        if screen_reader:
            run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                 "variant:boolean:true"], self.env)
        with open(self.stderr_path, "w") as stderr:
            self.process = subprocess.Popen([*wrapper, *program_command(), *args], env=self.env,
                                            stdout=subprocess.DEVNULL, stderr=stderr, start_new_session=True)
        try:
            self.window = wait_for(self.main_window, "the main window", start_timeout)
            if focus:
                self.focus(self.window)
        except BaseException:
            self.stop()
            raise

    def main_window(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with {self.process.returncode} before its window: "
                                 f"{self.stderr()}")
        windows = self.windows_named("^Zahlsumme$")
        return windows[0] if windows else None

    def stderr(self):
        with open(self.stderr_path) as stderr:
            return stderr.read()

    def wait(self, timeout=TIMEOUT):
        """Waits for the program to end; returns its exit code and standard error."""
        self.process.wait(timeout=timeout)
        return self.process.returncode, self.stderr()

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)  # the program and whatever it started
            self.process.wait()
        self.bus.stop()
        # The next program must not find this one's window while the server is still removing it.
        if self.window:
            wait_for(lambda: self.window not in self.windows_named("."), "the window to go")
        shutil.rmtree(self.home, ignore_errors=True)


def calculate_and_close(server, goods_value, result_box="edtZsumme", settle=None, **program_options):
    """One whole use: start, type the goods value, click "Berechne", copy result_box, close the
    window. Returns the copied text and the exit code."""
    app = Program(server, "de_DE.UTF-8", **program_options)
    try:
        app.calculate(goods_value)
        text = app.copy_box(result_box, settle=settle)
        app.send_close_request()
        code, _ = app.wait(timeout=120)
    finally:
        app.stop()
    return text, code
