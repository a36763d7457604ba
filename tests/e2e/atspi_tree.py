"""Prints what a screen reader sees over AT-SPI: the desktop and every application on it, as a JSON
tree of role, name and children. The session bus is the one DBUS_SESSION_BUS_ADDRESS names."""

import json

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def describe(accessible):
    children = (accessible.get_child_at_index(i) for i in range(accessible.get_child_count()))
    return {"role": accessible.get_role_name(), "name": accessible.get_name(),
            "children": [describe(child) for child in children if child]}


if __name__ == "__main__":
    print(json.dumps(describe(Atspi.get_desktop(0))))
