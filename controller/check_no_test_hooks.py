#!/usr/bin/env python3
"""Keeps the test hooks out of a program a user runs.

Usage:
  check_no_test_hooks.py [--sources ROOT] FILE...
      Fails, naming file and hook, when a built file (program, library,
      object or archive) holds the name of a test hook.
  check_no_test_hooks.py [--sources ROOT] --list
      Prints each name sought with the source that reads it (and, marked
      with "#", the names hook code reads that are not sought).
  check_no_test_hooks.py [--sources ROOT] --hooked-sources
      Prints the sources that hold hook code under a switch, one a line.

The hooks let any path stand in for a USB printer, shorten the protocol's
waits, replace printer replies and the engine's arguments with files from
the working folder, put another slicer program in place, make the program
report its drawn frames, hold it as its close begins, and shorten the VRML
reader's time limit; a program a user runs must have none of them.

They are found in the sources (ROOT, by default the tree this script lies
in), not kept in a list. Hook code is what the build compiles only with a
test-hook switch, a macro or CMake option whose name ends in TEST_HOOKS: the
branches of #ifdef / #if defined(...) on such a macro (the #else branch of
#ifndef / #if !defined(...)), and whole files that a CMake file adds inside
if(<switch>). A hook's names are the string literals of its code that name
an environment variable (handed to an environment lookup, or spelled like
one: capitals, digits and underscores) or a file (a name with an extension:
the marker and replacement files it looks for). A name that code outside the
hooks spells too is not sought: the shipped program holds it by right. An
environment lookup in hook code whose name is not a literal is an error,
since the gate could not seek that name.

Names are sought as plain text (C strings) and as UTF-16 text (Qt string
literals). Exit status: 0 none found, 1 a hook found, 2 usage or source error.
"""

import os
import re
import sys

SKIPPED_DIRS = {".git", "tests", "bench", "fuzz"}
SOURCE_EXTENSIONS = (".cpp", ".cc", ".c", ".h", ".hpp")
SWITCH = r"\w*TEST_HOOKS"

ENVIRONMENT_NAME = re.compile(r"[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+")
FILE_NAME = re.compile(r"/?([A-Za-z0-9_][A-Za-z0-9_.-]*\.[A-Za-z0-9]{1,8})")
ENVIRONMENT_LOOKUP = re.compile(
    r"\b(?:std::)?(?:secure_getenv|getenv|qgetenv|qputenv|qunsetenv|qEnvironmentVariable\w*)\s*\(\s*(\S)")
LITERAL_MARK = re.compile(r'"@(\d+)"')


class SourceError(Exception):
    pass


def skipped_dir(name):
    return name in SKIPPED_DIRS or name.startswith("build")


def tree_files(root, wanted):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not skipped_dir(d))
        for name in sorted(files):
            if wanted(name):
                yield os.path.join(folder, name)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


TOKEN = re.compile(r"//[^\n]*|/\*.*?(?:\*/|\Z)|\b(?:u8|u|U|L)?R\"([^(\s\"]*)\(|\"((?:[^\"\\\n]|\\.)*)\"?"
                   r"|'(?:[^'\\\n]|\\.)*'", re.S)


def split_code(text):
    """The text with comments blanked and every string literal replaced by
    "@N" (N its index in the list returned beside), lines kept in place."""
    out, literals = [], []
    at = 0
    for token in iter(lambda: TOKEN.search(text, at), None):
        out.append(text[at:token.start()])
        piece = token.group(0)
        at = token.end()
        if piece.startswith("/"):
            out.append("\n" * piece.count("\n"))
            continue
        if piece.startswith("'"):
            out.append("' '")
            continue
        if token.group(1) is not None:   # a raw string: up to its own closing
            close = ")" + token.group(1) + '"'
            end = text.find(close, at)
            end = len(text) if end < 0 else end
            value = text[at:end]
            at = end + len(close)
        else:
            value = token.group(2)
        out.append('"@%d"' % len(literals) + "\n" * value.count("\n"))
        literals.append(value)
    out.append(text[at:])
    return "".join(out), literals


def switch_sense(condition):
    """True when an #if condition holds only with a test-hook switch defined,
    False when only without one, None when it does not test one."""
    senses = {not re.search(r"!\s*$", condition[:m.start()])
              for m in re.finditer(r"(?:\bdefined\s*\(?\s*)?\b" + SWITCH + r"\b", condition)}
    if True in senses:
        return True
    return False if senses else None


def hook_lines(code):
    """The numbers (from 1) of the lines compiled only with a switch defined."""
    hooked = set()
    stack = []  # per open #if: [sense of the branch now, sense of an #else]
    for number, line in enumerate(code.split("\n"), 1):
        directive = re.match(r"\s*#\s*(\w+)\s*(.*)", line)
        if directive:
            word, rest = directive.groups()
            if word == "ifdef":
                sense = True if re.fullmatch(SWITCH, rest.strip()) else None
                stack.append([sense, None if sense is None else not sense])
            elif word == "ifndef":
                sense = False if re.fullmatch(SWITCH, rest.strip()) else None
                stack.append([sense, None if sense is None else not sense])
            elif word == "if":
                sense = switch_sense(rest)
                stack.append([sense, None if sense is None else not sense])
            elif word == "elif" and stack:
                sense = switch_sense(rest)
                stack[-1][0] = sense if sense is not None else stack[-1][1]
            elif word == "else" and stack:
                stack[-1][0] = stack[-1][1]
            elif word == "endif" and stack:
                stack.pop()
            continue
        if any(frame[0] is True for frame in stack):
            hooked.add(number)
    return hooked


def hook_only_files(root):
    """Sources that a CMake file adds only inside if(<switch>)."""
    found = set()
    for path in tree_files(root, lambda name: name == "CMakeLists.txt" or name.endswith(".cmake")):
        folder = os.path.dirname(path)
        text = re.sub(r"#[^\n]*", "", read(path))
        stack = []
        for token in re.finditer(r"\b(if|elseif|else|endif)\s*\(([^)]*)\)|[^\s()\"]+\.(?:cpp|cc|c|h|hpp)\b", text):
            word = token.group(1)
            if word == "if":
                condition = token.group(2)
                sense = None
                if re.search(r"\b" + SWITCH + r"\b", condition):
                    sense = not re.search(r"\bNOT\s+" + SWITCH, condition)
                stack.append([sense, None if sense is None else not sense])
            elif word == "elseif" and stack:
                stack[-1][0] = stack[-1][1]
            elif word == "else" and stack:
                stack[-1][0] = stack[-1][1]
            elif word == "endif" and stack:
                stack.pop()
            elif word is None and any(frame[0] is True for frame in stack):
                name = token.group(0)
                if "_BINARY_DIR}" in name:
                    continue
                name = name.replace("${CMAKE_SOURCE_DIR}", root).replace("${CMAKE_CURRENT_SOURCE_DIR}", folder)
                source = os.path.normpath(name if os.path.isabs(name) else os.path.join(folder, name))
                if not os.path.isfile(source):
                    raise SourceError(f"{path}: the test-hook build adds {token.group(0)}, which is not there")
                found.add(source)
    return found


def names_of(literal):
    """The hook name a literal of hook code gives, if any."""
    if ENVIRONMENT_NAME.fullmatch(literal):
        return literal
    match = FILE_NAME.fullmatch(literal)
    if match and re.search(r"[A-Za-z]", match.group(1).rsplit(".", 1)[1]):
        return match.group(1)
    return None


def find_hooks(root):
    """The names sought and those not sought (code outside the hooks spells
    them too), each {name: where hook code reads it}, and the sources that
    hold hook code under a switch."""
    root = os.path.abspath(root)
    whole_files = hook_only_files(root)
    hook_names = {}
    elsewhere = []
    switched = []
    for path in tree_files(root, lambda name: name.endswith(SOURCE_EXTENSIONS)):
        code, literals = split_code(read(path))
        whole = path in whole_files
        hooked = set(range(1, code.count("\n") + 2)) if whole else hook_lines(code)
        if hooked and not whole:
            switched.append(os.path.relpath(path, root))
        for number, line in enumerate(code.split("\n"), 1):
            marks = [int(m) for m in LITERAL_MARK.findall(line)]
            if number not in hooked:
                elsewhere.extend(literals[m] for m in marks)
                continue
            if re.match(r"\s*#", line):
                continue
            where = f"{os.path.relpath(path, root)}:{number}"
            for lookup in ENVIRONMENT_LOOKUP.finditer(line):
                literal = re.match(r'"@(\d+)"', line[lookup.start(1):])
                if not literal:
                    raise SourceError(f"{where}: test-hook code looks up an environment variable whose name "
                                      "is not a literal; name it with a string literal so the gate can seek it")
                hook_names.setdefault(literals[int(literal.group(1))], where)
            for m in marks:
                name = names_of(literals[m])
                if name:
                    hook_names.setdefault(name, where)
    shipped = "\0".join(elsewhere)
    sought = {name: where for name, where in sorted(hook_names.items()) if name not in shipped}
    shared = {name: where for name, where in sorted(hook_names.items()) if name in shipped}
    return sought, shared, sorted(switched)


def holds(data, name):
    return name.encode("utf-8") in data or name.encode("utf-16-le") in data


def main(arguments):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if arguments[:1] == ["--sources"] and len(arguments) >= 2:
        root = arguments[1]
        arguments = arguments[2:]
    mode = arguments[0] if arguments[:1] in (["--list"], ["--hooked-sources"]) else None
    files = arguments[1:] if mode else arguments
    if (mode and files) or (not mode and not files) or any(f.startswith("--") for f in files):
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    try:
        names, shared, switched = find_hooks(root)
    except SourceError as error:
        print(f"check_no_test_hooks: {error}", file=sys.stderr)
        return 2
    if not names:
        print(f"check_no_test_hooks: no test hook found in the sources under {root}", file=sys.stderr)
        return 2
    if mode == "--list":
        for name, where in names.items():
            print(f"{name}\t{where}")
        for name, where in shared.items():
            print(f"# not sought, spelt outside the hooks too: {name}\t{where}")
        return 0
    if mode == "--hooked-sources":
        print("\n".join(switched))
        return 0
    status = 0
    for path in files:
        if not os.path.isfile(path):
            print(f"check_no_test_hooks: no file {path}", file=sys.stderr)
            return 2
        with open(path, "rb") as f:
            data = f.read()
        for name, where in names.items():
            if holds(data, name):
                print(f'{path}: holds the test hook "{name}" (read at {where})', file=sys.stderr)
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
