"""Takes the README's picture of the error boxes: the real program under Xvfb, German settings,
one box of each kind (a text that is not a number, with an invisible character in it; an empty
box; a value too large; a paste beyond the limit), one above the other.

Usage: ZAHLSUMME=build/app/zahlsumme FORM_LAYOUT=build/tools/form-layout \\
       python3 tests/e2e/error_screenshots.py docs/fehlermeldungen.png
For the Windows build, set the variables that ctest gives the e2e.wine cases (ZAHLSUMME_LAUNCHER,
ZAHLSUMME_WINDOW_MANAGER, ZAHLSUMME_CLIPBOARD_WRITER, WINEPREFIX).
"""

import os
import shutil
import subprocess
import sys
import tempfile

from desktop import TIMEOUT, Program, XServer

# What the user does before clicking "Berechne", and what that puts into the goods box.
CASES = [("paste", "120,5\u200b"), ("type", ""), ("type", "1e39"), ("paste", "1" * 2000)]


def main(target):
    server = XServer()
    pictures = tempfile.mkdtemp(prefix="zahlsumme-boxes-")
    try:
        app = Program(server, "de_DE.UTF-8")
        try:
            for number, (how, text) in enumerate(CASES):
                if how == "paste":
                    app.paste_into("edtWwert", text)
                else:
                    app.enter_goods_value(text)
                if len(text) <= 1000:
                    app.click_on("btnBerechne")
                box = app.error_box()
                # With the window manager's frame and title, where there is one.
                app.save_picture(box, os.path.join(pictures, f"{number}.png"), frame=True)
                app.close_box(box)
        finally:
            app.stop()
        shots = [os.path.join(pictures, f"{number}.png") for number in range(len(CASES))]
        # A white gap of 8 pixels above each box but the first; lined up on the left.
        subprocess.run(["convert", shots[0], "(", *shots[1:], "-background", "white", "-gravity", "north",
                        "-splice", "0x8", ")", "-gravity", "west", "-append", target],
                       timeout=TIMEOUT, check=True)
    finally:
        server.stop()
        shutil.rmtree(pictures, ignore_errors=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
