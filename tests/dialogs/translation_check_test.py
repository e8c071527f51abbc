#!/usr/bin/env python3
"""The completeness check fails on a copy of the catalogues where a notice is
set back to its English text, where a translation drops a placeholder and
where the file lrelease reads first holds a text in English while a later
copy translates it, and names these and nothing else. The pre-print warnings the print flow hands
to tr() through a named constant are checked the same way, each on a copy of
its own."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(ROOT, "tools", "translation_coverage.py")


def replace_translation(path, source, translation):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    pattern = re.compile(r"(<source>" + re.escape(source) + r"</source>\s*<translation>)[^<]*(</translation>)")
    text, count = pattern.subn(lambda m: m.group(1) + translation + m.group(2), text)
    assert count == 1, "%s: %d entries for %r" % (path, count, source)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def check_fails(edits, expected, arguments=(), texts=None):
    """Runs the check on a copy of the catalogues with edits applied
    ((language, file, source, translation) each); True when it exits 1 and
    lists exactly the expected gaps. texts: the tool's store of the texts it
    gathers from the sources, shared by runs on the same sources."""
    if texts:
        arguments = list(arguments) + ["--texts", texts]
    with tempfile.TemporaryDirectory() as tmp:
        catalogues = os.path.join(tmp, "translations")
        shutil.copytree(os.path.join(ROOT, "resources", "translations"), catalogues)
        for language, name, source, translation in edits:
            replace_translation(os.path.join(catalogues, language, name), source, translation)
        run = subprocess.run([sys.executable, TOOL, "--check", "--list", "--catalogues", catalogues] + list(arguments),
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
    print(run.stdout)
    listed = [line.split("\t") for line in run.stdout.splitlines() if line.count("\t") == 3]
    if run.returncode != 1 or sorted(listed) != sorted(expected):
        print("expected exit 1 and exactly %s; got exit %d and %s" % (expected, run.returncode, listed))
        return False
    return True


PRE_PRINT_WARNINGS = ["Print quality may vary with 3rd party filament",
                      "Unable to detect loaded filament, please load filament before printing."]


def main():
    with tempfile.TemporaryDirectory() as store:
        return check_all(os.path.join(store, "texts.json"))


def check_all(texts):
    # The first run gathers the texts from the sources; the others read them back.
    ok = check_fails([("German", "FeedBack.ts", "Object is too small", "Object is too small"),
                      ("Russian", "FeedBack.ts", "Cannot save with this file format %1",
                       "Невозможно сохранить в этом формате"),
                      ("German", "preferences.ts", "No printer connected", "No printer connected")],
                     [["German", "FeedBack", "Object is too small", "English"],
                      ["Russian", "FeedBack", "Cannot save with this file format %1", "placeholders"],
                      ["German", "RedEzuzaru", "No printer connected", "English"]], texts=texts)
    for warning in PRE_PRINT_WARNINGS:
        ok &= check_fails([(language, "print_flow.ts", warning, warning) for language in ("German", "Japanese")],
                          [[language, "RedEzuzaru", warning, "English"] for language in ("German", "Japanese")],
                          ["--context", "RedEzuzaru"], texts)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
