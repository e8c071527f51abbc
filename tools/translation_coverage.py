#!/usr/bin/env python3
"""Lists the user-interface texts each language's catalogue leaves untranslated.

The texts the program can show are gathered from the sources and forms:
lupdate reads tr(), translate() and the NOOP macros in the C++ files and the
Designer forms (the main window's form is assembled from its fragments
first); a small reader of our own adds the texts passed through the
translate wrappers the hand-written form classes and a few helpers use, e.g.

    auto tr = [](const char *text) { return QCoreApplication::translate("WirelessSetup", text); };
    QString translated(const char *key) { return QCoreApplication::translate("DashboardError", key); }

lupdate files those tr() calls under the enclosing class, which is the wrong
context, so its findings inside a wrapper's reach are replaced by ours.
Message keys kept in tables and handed to a wrapper through a variable (e.g.
"M_FILAMENT_OUT") are taken from the wrapper's file when they look like keys.
lupdate also misses a text handed to tr(), translate() or a wrapper through a
constant that holds it, e.g.

    const char *key = "Unable to detect loaded filament, ...";
    return blockPrint(tr(key));

so such constants are followed to the calls in their reach; a plain tr() is
filed under the class of the member function that calls it, as lupdate would.

A (context, source) pair counts as translated in a language when the
translation the language shows holds it finished (lrelease compiles the
language's .ts files in name order and keeps the first translation of a text
it meets; a later copy never shows), reading neither the source nor the
English text (English shows the key itself unless its catalogue overrides
it), and keeping the placeholders of the English text (%1, %n, the \u00a7 the
notices fill in). A text that is the same in a language by nature (a
product name, a unit, a placeholder on a widget that never shows it) may
read as the English one where tools/translation_allowlist.txt says so.
English is only checked for overrides left unfinished or empty.

Usage: tools/translation_coverage.py [--list] [--check] [--language NAME] [--context NAME]
                                    [--catalogues FOLDER] [--texts FILE]
Exit status 0 unless the sources or catalogues cannot be read, or --check
finds a gap in the chosen languages and contexts.
"""

import argparse
import collections
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TRANSLATIONS = os.path.join(ROOT, "resources", "translations")
ALLOWLIST = os.path.join(ROOT, "tools", "translation_allowlist.txt")
# Folders that hold no user-interface texts of the program.
SKIPPED_DIRS = {"tests", "fuzz", "bench", "resources", "cmake", ".git"}
SOURCE_EXTENSIONS = (".cpp", ".h")

PLACEHOLDER = re.compile(r"%L?\d+|%n|\u00a7")
TRANSLATE_MACRO = re.compile(r"^QT_(?:TR|TRANSLATE)_NOOP\w*\s*\(")
KEY_LITERAL = re.compile(r"^[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+$")
LAMBDA_WRAPPER = re.compile(
    r"\bauto\s+(\w+)\s*=\s*\[[^\]]*\]\s*\(\s*const\s+char\s*\*\s*(\w+)\s*\)\s*\{\s*"
    r"return\s+QCoreApplication::translate\(\s*\"([^\"]+)\"\s*,\s*\2\s*\)")
FUNCTION_WRAPPER = re.compile(
    r"\b(?:QString|void)\s+(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?\{[^{}]*?"
    r"QCoreApplication::translate\(\s*\"([^\"]+)\"\s*,\s*(\w+)(?:\.constData\(\))?\s*\)")


def source_files():
    for top in sorted(os.listdir(ROOT)):
        path = os.path.join(ROOT, top)
        if top in SKIPPED_DIRS or top.startswith("build") or not os.path.isdir(path):
            continue
        for folder, dirs, files in os.walk(path):
            dirs.sort()
            for name in sorted(files):
                yield os.path.join(folder, name)


# A comment, or a quoted literal with its escapes (one left open runs to the
# end of the file).
COMMENT_OR_LITERAL = re.compile(r"""//[^\n]*|/\*.*?(?:\*/|\Z)"""
                                r"""|(")((?:[^"\\]+|\\(?:.|\Z))*)("?)"""
                                r"""|(')((?:[^'\\]+|\\(?:.|\Z))*)('?)""", re.S)
NOT_NEWLINE = re.compile(r"[^\n]")


def mask_comments_and_strings(text):
    """Returns text with comments blanked and string contents kept; used to
    match braces without being fooled by either."""
    def mask(m):
        if m.group(1) is not None:
            return m.group(1) + NOT_NEWLINE.sub("x", m.group(2)) + m.group(3)
        if m.group(4) is not None:
            return m.group(4) + NOT_NEWLINE.sub("x", m.group(5)) + m.group(6)
        return NOT_NEWLINE.sub(" ", m.group(0))
    return COMMENT_OR_LITERAL.sub(mask, text)


def unescape_c(literal):
    """The value of a C string literal's contents (escapes as the compiler
    reads them; octal and hex escapes are bytes of UTF-8)."""
    data = bytearray()
    i = 0
    while i < len(literal):
        c = literal[i]
        if c != "\\":
            data += c.encode("utf-8")
            i += 1
            continue
        nxt = literal[i + 1]
        if nxt in "01234567":
            m = re.match(r"[0-7]{1,3}", literal[i + 1:])
            data.append(int(m.group(0), 8) & 0xFF)
            i += 1 + len(m.group(0))
        elif nxt in "uU":
            width = 4 if nxt == "u" else 8
            data += chr(int(literal[i + 2:i + 2 + width], 16)).encode("utf-8")
            i += 2 + width
        elif nxt == "x":
            m = re.match(r"[0-9a-fA-F]+", literal[i + 2:])
            data.append(int(m.group(0), 16) & 0xFF)
            i += 2 + len(m.group(0))
        else:
            data += {"n": b"\n", "t": b"\t", "r": b"\r", "\\": b"\\", '"': b'"', "'": b"'",
                     "a": b"\a", "b": b"\b", "f": b"\f", "v": b"\v", "?": b"?"}.get(nxt, nxt.encode())
            i += 2
    return data.decode("utf-8", errors="replace")


STRING_ARGUMENT = re.compile(r'^\s*((?:(?:u8|u|U|L)?"(?:[^"\\]|\\.)*"\s*)+)$', re.S)


def call_arguments(text, masked, open_paren):
    """The arguments of the call whose "(" is at open_paren, split at the
    commas of its own level; None when unbalanced."""
    depth, start, args = 0, open_paren + 1, []
    for i in range(open_paren, len(masked)):
        c = masked[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(text[start:i])
                return args
        elif c == "," and depth == 1:
            args.append(text[start:i])
            start = i + 1
    return None


def literal_value(argument):
    m = STRING_ARGUMENT.match(argument)
    if not m:
        return None
    parts = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(1))
    return "".join(unescape_c(p) for p in parts)


def scope_end(masked, position):
    """Offset of the brace that closes the block holding position."""
    depth = 0
    for i in range(position, len(masked)):
        if masked[i] == "{":
            depth += 1
        elif masked[i] == "}":
            if depth == 0:
                return i
            depth -= 1
    return len(masked)


class Wrapper:
    def __init__(self, name, context, path, start, end, line_range, key_index=0):
        self.name, self.context, self.path = name, context, path
        self.start, self.end = start, end  # offsets where calls count (path None: any file)
        self.line_range = line_range
        self.key_index = key_index  # which argument is the text to translate


def find_wrappers(files):
    """Translate wrappers: lambdas reach to the end of their block; functions
    in a header reach every file, in a source file the rest of that file."""
    wrappers = []
    for path, (text, masked) in files.items():
        for m in LAMBDA_WRAPPER.finditer(text):
            body = m.start() + m.group(0).index("{")
            end = scope_end(masked, scope_end(masked, body + 1) + 1)
            wrappers.append(Wrapper(m.group(1), m.group(3), path, m.start(), end,
                                    (line_of(text, m.start()), line_of(text, end))))
        for m in FUNCTION_WRAPPER.finditer(text):
            name, params, context, key = m.groups()
            if not re.search(r"\bconst\s+char\s*\*\s*" + re.escape(key) + r"\b", params):
                continue
            key_index = next(i for i, p in enumerate(params.split(","))
                             if re.search(r"\b" + re.escape(key) + r"\b", p))
            if path.endswith(".h"):
                wrappers.append(Wrapper(name, context, None, 0, 0, None, key_index))
            else:
                wrappers.append(Wrapper(name, context, path, m.start(), len(text),
                                        (line_of(text, m.start()), line_of(text, len(text))), key_index))
    return wrappers


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def wrapper_texts(files, wrappers):
    """(context, source) pairs passed to wrappers, and the line ranges where
    lupdate's own findings are to be replaced."""
    found = set()
    replaced = collections.defaultdict(list)
    for w in wrappers:
        targets = [w.path] if w.path else list(files)
        for path in targets:
            text, masked = files[path]
            lo, hi = (w.start, w.end) if w.path else (0, len(text))
            if w.path and w.name == "tr":
                replaced[path].append(w.line_range)
            through_variable = False
            for m in re.finditer(r"(?<![\w.>:])" + re.escape(w.name) + r"\s*\(", masked[lo:hi]):
                open_paren = lo + m.end() - 1
                args = call_arguments(text, masked, open_paren)
                if not args:
                    continue
                values = [literal_value(a) for a in args]
                literals = [v for v in values if v is not None]
                found.update((w.context, v) for v in literals if v)
                # Only the text argument can hand a key over in a variable;
                # a translate macro there is lupdate's to read.
                key = args[w.key_index].strip() if w.key_index < len(args) else ""
                if not literals and key and not TRANSLATE_MACRO.match(key):
                    through_variable = True
            if through_variable:
                for m in re.finditer(r'"((?:[^"\\]|\\.)*)"', text):
                    value = unescape_c(m.group(1))
                    if KEY_LITERAL.match(value):
                        found.add((w.context, value))
    return found, replaced


# A text kept in a named constant, e.g.
#     const char *key = "Unable to detect ...";   static const char kTitle[] = "...";
NAMED_TEXT = re.compile(
    r"(?<![\w:])(?:(?:static|constexpr|inline|const)\s+)*char\s*"
    r"(?:\*\s*(?:const\s+)?(\w+)|(\w+)\s*\[\s*\])\s*=\s*"
    r'((?:(?:u8)?"(?:[^"\\]|\\.)*"\s*)+);')
CALL = re.compile(r"(?<![\w.>])(?:(\w+(?:::\w+)*)::)?(\w+)\s*\(")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof",
                 "static_assert", "noexcept", "Q_ASSERT", "Q_UNUSED"}


class Block:
    """One pair of braces: its kind (namespace, class, function or other)
    and, for namespaces and classes, its name; for functions, the class
    named in the definition (Foo::bar -> Foo)."""
    def __init__(self, open_at, close_at, kind, name):
        self.open_at, self.close_at, self.kind, self.name = open_at, close_at, kind, name


def block_kind(header):
    header = " ".join(l for l in header.split("\n") if not l.lstrip().startswith("#")).strip()
    m = re.search(r"\bnamespace\s*(\w*)\s*$", header)
    if m:
        return "namespace", m.group(1)
    if re.search(r'\bextern\s*"x*"\s*$', header):   # extern "C", its contents masked
        return "namespace", ""
    m = re.search(r"(?<!\benum )\b(?:class|struct)\s+([^;(){}=]*)$", header)
    if m:
        words = re.findall(r"\w+", re.split(r"(?<!:):(?!:)", m.group(1))[0].replace(" final", " "))
        return "class", words[-1] if words else ""
    paren = header.find("(")
    if paren >= 0:
        m = re.search(r"(?:(\w+(?:::\w+)*)::)?(~?\w+)\s*$", header[:paren])
        if m and m.group(2) not in NOT_FUNCTIONS and not header[:paren].rstrip().endswith("]"):
            return "function", m.group(1) or ""
    return "other", ""


def blocks_of(masked):
    """Every brace pair of a file, outermost first."""
    blocks, stack, last = [], [], 0
    for i, c in enumerate(masked):
        if c == "{":
            kind, name = block_kind(masked[last:i])
            block = Block(i, len(masked), kind, name)
            blocks.append(block)
            stack.append(block)
            last = i + 1
        elif c == "}":
            if stack:
                stack.pop().close_at = i
            last = i + 1
        elif c == ";":
            last = i + 1
    return blocks


def enclosing(blocks, position):
    return [b for b in blocks if b.open_at < position < b.close_at]


def tr_context(blocks, position, namespaces):
    """The context lupdate files a plain tr() at position under: the class
    of the member function holding it, with its namespaces. None in a free
    function, where tr is no member (e.g. a parameter that translates in
    its caller's context)."""
    names, in_class = [], False
    for b in enclosing(blocks, position):
        if b.kind in ("namespace", "class") and b.name:
            names.append(b.name)
            in_class |= b.kind == "class"
        elif b.kind == "function":
            if b.name and b.name.split("::")[-1] not in namespaces:
                names.append(b.name)
                in_class = True
            break
    return "::".join(names) if in_class else None


def named_texts(files, wrappers):
    """(context, source) pairs of texts handed to tr(), translate() or a
    translate wrapper through a constant that holds a literal; lupdate reads
    literals only. A constant reaches the end of its block, or of the file
    when declared outside any function or class."""
    found = set()
    namespaces = {m.group(1) for _, masked in files.values()
                  for m in re.finditer(r"\bnamespace\s+(\w+)\s*\{", masked)}
    for path, (text, masked) in files.items():
        blocks = None
        for m in NAMED_TEXT.finditer(masked):
            if blocks is None:
                blocks = blocks_of(masked)
            name = m.group(1) or m.group(2)
            value = literal_value(text[m.start(3):m.end(3)])
            inner = [b for b in enclosing(blocks, m.start()) if b.kind != "namespace"]
            end = inner[-1].close_at if inner else len(text)
            for call in CALL.finditer(masked, m.end(), end):
                qualifier, function = call.groups()
                args = call_arguments(text, masked, call.end() - 1)
                if not args:
                    continue
                context = None
                if function == "translate" and len(args) >= 2 and args[1].strip() == name:
                    context = literal_value(args[0])
                elif args[0].strip() != name:
                    continue
                elif not qualifier or function != "tr":
                    reach = [w for w in wrappers if w.name == function and not qualifier
                             and (w.path is None or (w.path == path and w.start <= call.start() < w.end))]
                    if reach:
                        context = reach[-1].context
                    elif function == "tr":
                        context = tr_context(blocks, call.start(), namespaces)
                elif function == "tr":
                    context = qualifier
                if context and value:
                    found.add((context, value))
    return found


def read_ts(path):
    """context -> source -> (translation text, finished)"""
    result = collections.defaultdict(dict)
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = "" if translation is None else "".join(translation.itertext())
            if translation is not None and translation.get("numerus") == "yes":
                text = "".join(f.text or "" for f in translation.iter("numerusform"))
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                text = ""  # not compiled
            finished = translation is not None and translation.get("type") != "unfinished"
            result[name][source] = (text, finished and text != "")
    return result


def lupdate_texts(tmp, replaced, files):
    lupdate = shutil.which("lupdate")
    if not lupdate:
        sys.exit("lupdate not found (Debian package qttools5-dev-tools)")
    form = os.path.join(tmp, "RedEzuzaru.ui")
    subprocess.run(["cmake", "-DMASTER=" + os.path.join(ROOT, "forms", "mainwindow", "RedEzuzaru.ui.in"),
                    "-DFRAGMENTS=" + os.path.join(ROOT, "forms", "mainwindow", "fragments"),
                    "-DOUTPUT=" + form, "-P", os.path.join(ROOT, "cmake", "AssembleForm.cmake")],
                   check=True, stdout=subprocess.DEVNULL)
    lists = os.path.join(tmp, "inputs.lst")
    with open(lists, "w", encoding="utf-8") as f:
        for path in source_files():
            if path.endswith(SOURCE_EXTENSIONS + (".ui",)):
                f.write(path + "\n")
        f.write(form + "\n")
    out = os.path.join(tmp, "sources.ts")
    subprocess.run([lupdate, "-silent", "-locations", "absolute", "@" + lists, "-ts", out],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    found = set()
    root = ET.parse(out).getroot()
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            locations = [(os.path.realpath(os.path.join(tmp, l.get("filename", ""))), int(l.get("line", "0")))
                         for l in message.iter("location")]
            kept = [loc for loc in locations
                    if not any(lo <= loc[1] <= hi for lo, hi in replaced.get(loc[0], []))]
            if kept or not locations:
                found.add((name, universal_escapes_read(source, kept, files)))
    return found


def universal_escapes_read(source, locations, files):
    """lupdate misreads \\u escapes ("\\uff0eAuto" comes out as "uto"); the
    literal at the text's first location is read again here when it holds one."""
    for path, line in locations:
        if path not in files:
            continue
        text, masked = files[path]
        lines = text.split("\n")
        start = sum(len(l) + 1 for l in lines[:line - 1])
        end = masked.find(";", start)
        statement = text[start:end if end >= 0 else len(text)]
        groups = re.findall(r'((?:"(?:[^"\\]|\\.)*"\s*)+)', statement)
        escaped = [literal_value(g) for g in groups if re.search(r"\\[uU]", g)]
        if len(escaped) == 1 and escaped[0] != source:
            return escaped[0]
    return source


def defined_texts():
    files = {}
    for path in source_files():
        if path.endswith(SOURCE_EXTENSIONS):
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            files[os.path.realpath(path)] = (text, mask_comments_and_strings(text))
    wrappers = find_wrappers(files)
    found, replaced = wrapper_texts(files, wrappers)
    found |= named_texts(files, wrappers)
    with tempfile.TemporaryDirectory() as tmp:
        found |= lupdate_texts(tmp, replaced, files)
    return {(c, s) for c, s in found if s.strip() and c}


def texts_of_sources(store=None):
    """defined_texts(), kept in the file store across runs when one is named."""
    if store and os.path.exists(store):
        with open(store, encoding="utf-8") as f:
            return {tuple(pair) for pair in json.load(f)}
    texts = defined_texts()
    if store:
        with open(store, "w", encoding="utf-8") as f:
            json.dump(sorted(texts), f)
    return texts


def languages():
    return sorted(d for d in os.listdir(TRANSLATIONS) if os.path.isdir(os.path.join(TRANSLATIONS, d)))


def catalogue(language):
    merged = collections.defaultdict(dict)
    folder = os.path.join(TRANSLATIONS, language)
    for name in sorted(os.listdir(folder)):
        if name.endswith(".ts"):
            for context, messages in read_ts(os.path.join(folder, name)).items():
                for source, entry in messages.items():
                    # lrelease compiles the files in this order and keeps the
                    # first translation it meets of a text; later ones never show.
                    if source not in merged[context] or not merged[context][source][0]:
                        merged[context][source] = entry
    return merged


def read_allowlist(path=ALLOWLIST):
    """text -> set of languages it may stay English in (empty: every one)."""
    allowed = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            text, _, languages = line.partition("\t")
            allowed[text.replace("\\n", "\n")] = set(languages.split())
    return allowed


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def problem(language, context, source, held, english, allowed):
    """Why the language leaves the text untranslated, or None."""
    def allowed_in_language(text):
        languages = allowed.get(text)
        return languages is not None and (not languages or language in languages)

    text, finished = held.get(context, {}).get(source, ("", False))
    shown = english.get(context, {}).get(source, ("", False))[0] or source
    if not finished:
        # Without an entry the language shows the English text.
        return None if allowed_in_language(shown) else "missing"
    if text in (source, shown) and not allowed_in_language(text):
        return "English"
    if placeholders(text) != placeholders(shown):
        return "placeholders"
    return None


def gaps(language, texts, allowed=None):
    """(context, source, reason) of every text the language leaves untranslated."""
    held = catalogue(language)
    if language == "English":
        return sorted((c, s, "unfinished") for c, s in texts if s in held.get(c, {}) and not held[c][s][1])
    english = catalogue("English")
    allowed = read_allowlist() if allowed is None else allowed
    found = ((c, s, problem(language, c, s, held, english, allowed)) for c, s in texts)
    return sorted(g for g in found if g[2])


def main():
    global TRANSLATIONS
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--list", action="store_true", help="print every untranslated text")
    parser.add_argument("--language", action="append", help="only this language (repeatable)")
    parser.add_argument("--context", action="append", help="only this context (repeatable)")
    parser.add_argument("--catalogues", help="the folder of language folders (default: the program's own)")
    parser.add_argument("--texts", help="read the gathered texts from this file when it exists, else gather "
                        "them and write them there (runs on unchanged sources need not gather them again)")
    parser.add_argument("--check", action="store_true",
                        help="exit with status 1 when a chosen language leaves a chosen text untranslated")
    args = parser.parse_args()
    if args.catalogues:
        TRANSLATIONS = os.path.abspath(args.catalogues)

    texts = texts_of_sources(args.texts)
    if args.context:
        unknown = sorted(set(args.context) - {c for c, _ in texts})
        if unknown:
            sys.exit("no texts in context: " + ", ".join(unknown))
        texts = {t for t in texts if t[0] in args.context}
    chosen = args.language or languages()
    unknown = [l for l in chosen if l not in languages()]
    if unknown:
        sys.exit("no such language folder: " + ", ".join(unknown))

    per_context = collections.Counter(c for c, _ in texts)
    print("%d texts in %d contexts" % (len(texts), len(per_context)))
    missing = {language: gaps(language, texts) for language in chosen}
    print("\nUntranslated per language:")
    for language in chosen:
        print("  %-20s %5d" % (language, len(missing[language])))

    contexts = sorted(per_context, key=lambda c: (-sum(1 for l in chosen for m in missing[l] if m[0] == c), c))
    print("\nUntranslated per context (texts in context; then per language in the order above):")
    for context in contexts:
        counts = [sum(1 for m in missing[l] if m[0] == context) for l in chosen]
        if any(counts):
            print("  %-28s %4d | %s" % (context, per_context[context], " ".join("%4d" % n for n in counts)))

    if args.list:
        for language in chosen:
            for context, source, reason in missing[language]:
                print("%s\t%s\t%s\t%s" % (language, context, source.replace("\n", "\\n"), reason))
    if args.check and any(missing.values()):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
