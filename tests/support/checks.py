"""checks.py -- what the Python test drivers share: one printed line per check, the failures
counted for the exit status, and the Windows form of a Linux path under Wine."""
import os

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


def win(path):
    """Wine maps Z: to /, so the Windows form of an absolute path is Z: and the path with backslashes."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")
