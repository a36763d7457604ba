"""Starts an installed zahlsumme under its own Xvfb, sees its window, closes it: exit code 0.

Usage: ZAHLSUMME=/usr/bin/zahlsumme SEND_CLOSE_REQUEST=build/tests/e2e/send-close-request python3 tests/e2e/smoke.py
"""

import sys

from desktop import Program, XServer


def main():
    server = XServer()
    try:
        app = Program(server, "de_DE.UTF-8")
        try:
            app.click(244, 58)
            app.type("10")
            app.click(244, 116)
            total = app.copy_box(244, 258, settle=10)
            app.send_close_request()
            code, err = app.wait()
        finally:
            app.stop()
    finally:
        server.stop()
    print(f"installed program: total {total!r}, exit code {code}")
    return 0 if total == "13,50" and code == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
