"""One start-calculate-close cycle of the built program under valgrind's memcheck, on its own Xvfb.

Usage: ZAHLSUMME=build/app/zahlsumme SEND_CLOSE_REQUEST=build/tools/send-close-request \\
       FORM_LAYOUT=build/tools/form-layout python3 tests/e2e/memcheck.py
Exits 0 when memcheck found no error and no definite or indirect leak; its full log is in
memcheck.log in the current folder.
"""

import os
import re
import sys

from desktop import XServer, calculate_and_close

HERE = os.path.dirname(os.path.abspath(__file__))
LOG = os.path.abspath("memcheck.log")


def main():
    server = XServer()
    try:
        shown, code = calculate_and_close(server, "120,5", "edtZsumme", settle=60, start_timeout=120, wrapper=[
            "valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite,indirect",
            "--errors-for-leak-kinds=definite,indirect", "--error-exitcode=99",
            "--gen-suppressions=all", f"--suppressions={os.path.join(HERE, 'valgrind.supp')}", f"--log-file={LOG}"])
    finally:
        server.stop()
    log = open(LOG).read()
    summary = re.search(r"ERROR SUMMARY: (\d+) errors", log)
    print(f"total shown: {shown}, exit code: {code}, memcheck: {summary.group(0) if summary else 'no summary'}")
    for line in re.findall(r"(?:definitely|indirectly) lost: .*", log):
        print(line)
    return 0 if shown == "118,69" and code == 0 and summary and summary.group(1) == "0" else 1


if __name__ == "__main__":
    sys.exit(main())
