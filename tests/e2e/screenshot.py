"""Takes the README's screenshot: the real window under Xvfb, German settings, after 120,5.

Usage: ZAHLSUMME=build/app/zahlsumme python3 tests/e2e/screenshot.py docs/zahlsumme.png [ENV=VALUE ...]
Extra ENV=VALUE pairs go to the program, e.g. QT_SCALE_FACTOR=2.
"""

import subprocess
import sys

from desktop import TIMEOUT, Program, XServer


def main(target, *settings):
    server = XServer()
    try:
        for setting in settings:
            name, _, value = setting.partition("=")
            server.env[name] = value
        app = Program(server, "de_DE.UTF-8")
        try:
            scale = float(server.env.get("QT_SCALE_FACTOR", "1"))
            app.click(int(244 * scale), int(58 * scale))
            app.type("120,5")
            app.click(int(244 * scale), int(116 * scale))
            app.copy_box(int(244 * scale), int(258 * scale))  # waits until the total is there
            app.key("End")  # no selection in the picture
            app.click(int(300 * scale), int(58 * scale))
            subprocess.run(["import", "-window", str(app.window), target], env=server.env, timeout=TIMEOUT, check=True)
        finally:
            app.stop()
    finally:
        server.stop()


if __name__ == "__main__":
    main(*sys.argv[1:])
