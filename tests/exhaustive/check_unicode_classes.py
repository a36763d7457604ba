#!/usr/bin/env python3
"""Holds the generated Unicode tables against Python's Unicode database over every code point:
runs the dump program named on the command line and compares each code point's class with the
generator's own definitions."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "runtime"))
import make_unicode_classes as generator  # noqa: E402
import unicodedata  # noqa: E402


def main(dump):
    out = subprocess.run([dump], capture_output=True, check=True).stdout
    version, _, classes = out.partition(b"\n")
    if version.decode() != unicodedata.unidata_version:
        sys.exit(f"the tables are from Unicode {version.decode()}, this Python has "
                 f"{unicodedata.unidata_version}: regenerate them with runtime/make_unicode_classes.py")
    if len(classes) != generator.LAST_CODE_POINT + 1:
        sys.exit(f"{len(classes)} code points dumped")
    wrong = []
    for code, got in enumerate(classes):
        expected = 1 if generator.is_shown_as_code(code) else 0
        if got != expected:
            wrong.append(f"U+{code:04X}: {got}, expected {expected}")
    if wrong:
        sys.exit(f"{len(wrong)} code points differ, first: " + "; ".join(wrong[:10]))
    print("all", len(classes), "code points agree")


if __name__ == "__main__":
    main(sys.argv[1])
