#!/usr/bin/env python3
"""Lists the waits of the program's code that run events outside the helpers.

A wait that runs the event loop itself (a QEventLoop of its own, a direct
call of processEvents) is not seen by the window's close: the close may
release what the frames below still use, and nothing tells the caller to
return. Every such wait goes through the helpers of app/core/EventLoopWait.h,
app/core/ProgramClose.h and printer/PacedWait.h, which end on the close and
return a WaitEnd. This check finds the others in the program's sources
(tests, benchmarks and fuzz targets run no window and are left out); a modal
dialog's or a menu's exec() is no such wait and is not looked at.

Usage: tools/waits_outside_helpers.py [ROOT]
Exit status 0 when none is found, 1 otherwise (each is printed).
"""

import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIPPED_DIRS = {".git", "resources", "tests", "bench", "fuzz"}
SOURCE_EXTENSIONS = (".cpp", ".h")

# The helpers themselves, and programs of their own that have no window.
ALLOWED = (
    "app/core/EventLoopWait.cpp",
    "app/core/ProgramClose.cpp",
    "printer/PacedWait.cpp",
    "controller/catalogue/host/",
)

# A loop object of its own (its class named anywhere but in front of one of
# its flags or in its header's include), or events run directly.
BARE_WAIT = re.compile(r"\bQEventLoop\b(?!\s*::|>)|\bprocessEvents\s*\(")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')


def without_comments(text):
    # Strings go first so that a "//" inside one starts no comment; every
    # line keeps its place.
    text = STRING.sub('""', text)
    return COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)


def sources():
    for folder, dirs, files in os.walk(ROOT):
        dirs[:] = [d for d in dirs if d not in SKIPPED_DIRS and not d.startswith("build")]
        for name in files:
            if name.endswith(SOURCE_EXTENSIONS):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield os.path.relpath(path, ROOT).replace(os.sep, "/"), f.read()


def main():
    found = []
    for path, text in sorted(sources()):
        if path.startswith(ALLOWED):
            continue
        code = without_comments(text)
        for match in BARE_WAIT.finditer(code):
            line = code.count("\n", 0, match.start()) + 1
            found.append(f"{path}:{line}: {text.splitlines()[line - 1].strip()[:100]}")
    for entry in found:
        print(entry)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
