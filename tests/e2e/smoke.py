"""Starts an installed zahlsumme under its own Xvfb, sees its window, closes it: exit code 0.

Usage: ZAHLSUMME=/usr/bin/zahlsumme SEND_CLOSE_REQUEST=build/tools/send-close-request FORM_LAYOUT=build/tools/form-layout \
       python3 tests/e2e/smoke.py
"""

import sys

from desktop import XServer, calculate_and_close


def main():
    server = XServer()
    try:
        total, code = calculate_and_close(server, "10", "edtZsumme", settle=10)
    finally:
        server.stop()
    print(f"installed program: total {total!r}, exit code {code}")
    return 0 if total == "13,50" and code == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
