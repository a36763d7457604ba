"""Takes the README's screenshot: the real window under Xvfb, German settings, after 120,5.

Usage: ZAHLSUMME=build/app/zahlsumme FORM_LAYOUT=build/tools/form-layout python3 tests/e2e/screenshot.py docs/zahlsumme.png \
       [ENV=VALUE ...]
Extra ENV=VALUE pairs go to the program, e.g. QT_SCALE_FACTOR=2. DARK=1 gives the program a dark
palette the way a user sets one, through the qt6ct platform theme (apt-get install qt6ct).
WAYLAND=1 takes it under Weston instead, with the title bar the toolkit draws there. Under Wine,
WINE_DPI=192 runs the program at that density (the prefix's, put back to 96 afterwards).
"""

import os
import shutil
import sys
import tempfile
import time

from desktop import Program, XServer, launcher, run
from wayland import WaylandProgram, WestonServer


def main(target, *settings):
    wayland = "WAYLAND=1" in settings
    server = WestonServer() if wayland else XServer(screen="1920x1200x24")
    settings = [setting for setting in settings if setting != "WAYLAND=1"]
    config = wine_dpi = None
    theme = {}
    try:
        for setting in settings:
            name, _, value = setting.partition("=")
            server.env[name] = value
        if server.env.pop("DARK", None):
            config = dark_theme_config()
            # For the program alone: it gets a home of its own, and settings that its environment names.
            theme = {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config}
        wine_dpi = server.env.pop("WINE_DPI", None)
        scale = float(server.env.get("QT_SCALE_FACTOR", "1"))
        if wine_dpi:
            set_wine_density(server.env, wine_dpi)
            scale = int(wine_dpi) / 96
        program = WaylandProgram if wayland else Program
        app = program(server, "de_DE.UTF-8", scale=scale, env=theme)
        try:
            app.calculate("120,5")
            app.copy_box("edtZsumme")  # waits until the total is there
            app.key("End")  # no selection in the picture
            app.click_on("edtWwert")  # the cursor behind the goods value
            if wayland:
                # Weston draws the pointer into its picture: it goes away, and Weston redraws.
                app.pointer_away()
                time.sleep(0.5)
            # Under Wine the window is the client area: its frame is the window manager's.
            app.save_picture(app.window, target, frame=bool(launcher()))
        finally:
            app.stop()
    finally:
        if wine_dpi:
            set_wine_density(server.env, "96")
        server.stop()
        if config:
            shutil.rmtree(config, ignore_errors=True)


def set_wine_density(env, dpi):
    """The density that Wine gives the programs started from now on in the prefix, as
    tests/wine/prefix.sh sets it for the tests."""
    run([*launcher(), "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", dpi,
         "/f"], env)


def dark_theme_config():
    config = tempfile.mkdtemp(prefix="zahlsumme-config-")
    os.mkdir(os.path.join(config, "qt6ct"))
    with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as out:
        out.write("[Appearance]\ncustom_palette=true\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                  "style=Fusion\n")
    return config


if __name__ == "__main__":
    main(*sys.argv[1:])
