#!/usr/bin/python3
"""Tells a crash of the leak checker from a failed test: leak_checker_faults.py BUILD_FOLDER.

At a program's end the leak checker stops the program's threads from a thread of its own, and that thread has been
seen to crash ("LeakSanitizer has encountered a fatal error") after the test had passed, once in thousands of runs
and never twice in a row. Such a run says nothing of the game, so the tests of the last ctest run in BUILD_FOLDER
that failed only so are printed, and the exit status is 0 when every failed test is one of them: those may run once
more. A leak found, a sanitizer's report, a failed expectation or a program that never reached its end gives 1.
"""

import re
import sys
from pathlib import Path

CHECKER_CRASH = "LeakSanitizer has encountered a fatal error"
TEST_PASSED = "[  PASSED  ] 1 test."
FAULTS = (
    "ERROR: LeakSanitizer: detected memory leaks",
    "ERROR: AddressSanitizer",
    "runtime error:",
    "[  FAILED  ]",
)
TEST_HEADER = re.compile(r"\d+/\d+ Test: (.+)$")
END_OF_OUTPUT = "<end of output>"


def outputs(log):
    """Each test's output in a ctest log, by the test's name."""
    found = {}
    name, lines = None, []
    for line in log.splitlines():
        header = TEST_HEADER.match(line)
        if header:
            name, lines = header.group(1), []
        elif line == END_OF_OUTPUT and name is not None:
            found[name] = "\n".join(lines)
            name = None
        elif name is not None:
            lines.append(line)
    return found


def only_the_checker_crashed(output):
    """Whether the test passed and the leak checker then crashed, with nothing else reported."""
    return CHECKER_CRASH in output and TEST_PASSED in output and not any(fault in output for fault in FAULTS)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    temporary = Path(sys.argv[1]) / "Testing" / "Temporary"
    try:
        failed_log = (temporary / "LastTestsFailed.log").read_text()
        log = (temporary / "LastTest.log").read_text(errors="replace")
    except OSError as error:
        sys.exit(f"leak_checker_faults.py: no record of a failed ctest run: {error}")
    failed = [line.split(":", 1)[1] for line in failed_log.splitlines() if ":" in line]
    found = outputs(log)
    crashed = [name for name in failed if only_the_checker_crashed(found.get(name, ""))]
    for name in crashed:
        print(f"{name}: passed, and then the leak checker crashed")
    sys.exit(0 if failed and len(crashed) == len(failed) else 1)


if __name__ == "__main__":
    main()
