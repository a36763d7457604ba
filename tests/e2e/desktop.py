"""A real X server and the real program on it, driven with xdotool and the X clipboard."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

TIMEOUT = 10  # seconds for any one wait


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


class XServer:
    """An Xvfb on a display number it picks itself; stopped by stop()."""

    def __init__(self, screen="1024x768x24"):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as reader:
            number = reader.readline().strip()
        if not number:
            self.process.kill()
            raise AssertionError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            self.env.pop(name, None)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


class Program:
    """The built program on an X server, with its own home, runtime folder and session bus."""

    def __init__(self, server, lang, args=(), wrapper=(), start_timeout=TIMEOUT):
        self.server = server
        self.home = tempfile.mkdtemp(prefix="zahlsumme-home-")
        runtime_dir = os.path.join(self.home, "runtime")
        os.mkdir(runtime_dir, 0o700)
        self.env = dict(server.env, HOME=self.home, XDG_RUNTIME_DIR=runtime_dir, LANG=lang)
        for name in ("LC_ALL", "LC_NUMERIC", "LANGUAGE"):
            self.env.pop(name, None)
        self.process = subprocess.Popen(["dbus-run-session", "--", *wrapper, os.environ["ZAHLSUMME"], *args],
                                        env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                        start_new_session=True)
        self.window = wait_for(self.main_window, "the main window", start_timeout)

    def main_window(self):
        if self.process.poll() is not None:
            _, err = self.process.communicate()
            raise AssertionError(f"the program ended with {self.process.returncode} before its window: {err}")
        windows = self.windows_named("^Zahlsumme$")
        return windows[0] if windows else None
        self.focus(self.window)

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
        run(["xdotool", "windowfocus", "--sync", str(window)], self.server.env)

    def click(self, x, y):
        """A left click at a point of the main window's client area."""
        run(["xdotool", "mousemove", "--window", str(self.window), str(x), str(y), "click", "1"],
            self.server.env)

    def type(self, text):
        run(["xdotool", "type", "--delay", "15", "--", text], self.server.env)

    def key(self, *keys):
        run(["xdotool", "key", "--delay", "30", *keys], self.server.env)

    def clipboard(self):
        return run(["xclip", "-o", "-selection", "clipboard"], self.server.env, check=False)

    def set_clipboard(self, text):
        # xclip serves the selection from the background until it is asked once or loses it.
        subprocess.run(["xclip", "-i", "-selection", "clipboard", "-loops", "1"], input=text, text=True,
                       env=self.server.env, timeout=TIMEOUT, check=True)

    def copy_box(self, x, y, settle=1.0):
        """Reads a box as a person copies it: click into it, select all, copy. An empty box copies
        nothing, so the clipboard keeps a marker; settle is how long a slow program gets to answer."""
        marker = "<nichts kopiert>"
        self.set_clipboard(marker)
        self.click(x, y)
        self.key("ctrl+a", "ctrl+c")
        try:
            return wait_for(lambda: (self.clipboard() or marker) != marker and self.clipboard(), "a copy", settle)
        except AssertionError:
            return ""

    def send_close_request(self, window=None):
        run([os.environ["SEND_CLOSE_REQUEST"], str(window or self.window)], self.server.env)

    def wait(self, timeout=TIMEOUT):
        """Waits for the program to end; returns its exit code and standard error."""
        _, err = self.process.communicate(timeout=timeout)
        return self.process.returncode, err

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)  # the program, its bus and the session runner
            self.process.communicate()
        # The next program must not find this one's window while the server is still removing it.
        wait_for(lambda: self.window not in self.windows_named("."), "the window to go")
        shutil.rmtree(self.home, ignore_errors=True)


def calculate_and_close(server, goods_value, result_place, settle=1.0, **program_options):
    """One whole use: start, type the goods value, click "Berechne", copy the box at result_place,
    close the window. Returns the copied text and the exit code."""
    app = Program(server, "de_DE.UTF-8", **program_options)
    try:
        app.click(244, 58)
        app.type(goods_value)
        app.click(244, 116)
        text = app.copy_box(*result_place, settle=settle)
        app.send_close_request()
        code, _ = app.wait(timeout=120)
    finally:
        app.stop()
    return text, code
