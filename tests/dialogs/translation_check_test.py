#!/usr/bin/env python3
"""The completeness check fails on a copy of the catalogues where a notice is
set back to its English text and where a translation drops a placeholder,
and names both and nothing else."""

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


def main():
    with tempfile.TemporaryDirectory() as tmp:
        catalogues = os.path.join(tmp, "translations")
        shutil.copytree(os.path.join(ROOT, "resources", "translations"), catalogues)
        replace_translation(os.path.join(catalogues, "German", "FeedBack.ts"),
                            "Object is too small", "Object is too small")
        replace_translation(os.path.join(catalogues, "Russian", "FeedBack.ts"),
                            "Cannot save with this file format %1", "Невозможно сохранить в этом формате")
        run = subprocess.run([sys.executable, TOOL, "--check", "--list", "--catalogues", catalogues],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
    print(run.stdout)
    listed = [line.split("\t") for line in run.stdout.splitlines() if line.count("\t") == 3]
    expected = [["German", "FeedBack", "Object is too small", "English"],
                ["Russian", "FeedBack", "Cannot save with this file format %1", "placeholders"]]
    if run.returncode != 1 or sorted(listed) != expected:
        print("expected exit 1 and exactly %s; got exit %d and %s" % (expected, run.returncode, listed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
