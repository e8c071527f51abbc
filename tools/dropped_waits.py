#!/usr/bin/env python3
"""Lists the places that throw away how a wait ended.

Every wait of the GUI thread returns a voz::WaitEnd, marked [[nodiscard]]: the
compiler refuses a call that ignores it (-Werror=unused-result), so that each
caller returns on WaitEnd::Closing. A cast to void silences the compiler and
drops the close unseen; this check finds such casts, of any function declared
to return a WaitEnd, in the program's sources.

Usage: tools/dropped_waits.py [ROOT]
Exit status 0 when none is found, 1 otherwise (each is printed).
"""

import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKIPPED_DIRS = {".git", "build", "build-run", "build-asan", "resources"}
SOURCE_EXTENSIONS = (".cpp", ".h")

DECLARATION = re.compile(r"\b(?:voz::)?WaitEnd\s+(?:\w+::)*(\w+)\s*\(")
CAST = re.compile(r"(?:static_cast\s*<\s*void\s*>\s*\(|\(\s*void\s*\)|std::ignore\s*=)\s*([^;]*)", re.S)


def sources():
    for folder, dirs, files in os.walk(ROOT):
        dirs[:] = [d for d in dirs if d not in SKIPPED_DIRS and not d.startswith("build")]
        for name in files:
            if name.endswith(SOURCE_EXTENSIONS):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield os.path.relpath(path, ROOT), f.read()


def main():
    texts = dict(sources())
    waits = set()
    for text in texts.values():
        waits.update(DECLARATION.findall(text))
    call = re.compile(r"\b(" + "|".join(sorted(waits)) + r")\s*\(") if waits else None
    found = []
    for path, text in sorted(texts.items()):
        for cast in CAST.finditer(text):
            if call and call.search(cast.group(1)):
                line = text.count("\n", 0, cast.start()) + 1
                found.append(f"{path}:{line}: {' '.join(cast.group(0).split())[:100]}")
    for entry in found:
        print(entry)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
