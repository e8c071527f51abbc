#!/usr/bin/env python3
"""Finds code and data of the build that a process would hold twice.

A static library linked into a shared library and again into a program that
loads it puts two copies of its functions and its statics into one process:
each half of the program then sees a state of its own (a flag set in one
copy is not seen by the other), and AddressSanitizer stops the process at
its start (odr-violation). This check reads the built programs and shared
libraries named in LIST (one path a line) and reports every strong global
definition that a program or library holds while a shared library of the
build it loads, directly or through another, exports it too.

A test may define a function of a library on purpose, to stand in for it or
to wrap it (a definition in a file under tests/ of one that the library
defines elsewhere): that is not a copy and is not reported.

Usage: tools/one_copy_per_process.py LIST [SOURCE_ROOT]
Exit status 0 when no definition is held twice, 1 otherwise (each is printed).
"""

import concurrent.futures
import os
import subprocess
import sys

# Symbols every linker writes into every file.
LINKER_SYMBOLS = {"__bss_start", "_edata", "_end", "_init", "_fini"}
# Strong definitions only: weak and unique ones (inline functions, templates'
# instances) may be defined by every file that uses them; the loader keeps one.
STRONG_BINDINGS = {"GLOBAL"}
DEFINED_TYPES = {"FUNC", "OBJECT", "TLS"}


def run(args):
    return subprocess.run(args, capture_output=True, text=True, check=False).stdout


def read_elf(path):
    """What one reading of `path` gives: the libraries it loads, its strong
    global definitions (name -> address) and the ones it exports."""
    loads, held, exported = [], {}, {}
    table = None
    for line in run(["readelf", "-W", "--dynamic", "--syms", "--dyn-syms", path]).splitlines():
        if "(NEEDED)" in line and "[" in line:
            loads.append(line.split("[", 1)[1].rstrip("]"))
            continue
        if line.startswith("Symbol table "):
            table = exported if "'.dynsym'" in line else held
            continue
        fields = line.split()
        # Num: Value Size Type Bind Vis Ndx Name
        if table is None or len(fields) < 8 or not fields[0].endswith(":"):
            continue
        if fields[3] in DEFINED_TYPES and fields[4] in STRONG_BINDINGS and fields[6] != "UND":
            name = fields[7].split("@")[0]
            if name not in LINKER_SYMBOLS:
                table[name] = fields[1]
    # A stripped file keeps its exported definitions only.
    return loads, held or dict(exported), exported


def source_files(path, names_and_addresses, root):
    """The file of the source tree each function is defined in, as the line
    tables name it (the build may have been compiled in another checkout)."""
    if not names_and_addresses:
        return {}
    names = list(names_and_addresses)
    lines = run(["addr2line", "-e", path] + [names_and_addresses[n] for n in names]).splitlines()
    files = {}
    for name, line in zip(names, lines):
        parts = [p for p in os.path.normpath(line.rsplit(":", 1)[0]).split("/") if p]
        for start in range(len(parts)):
            relative = "/".join(parts[start:])
            if relative and os.path.isfile(os.path.join(root, relative)):
                files[name] = relative
                break
    return files


def demangled(names):
    return run(["c++filt"] + list(names)).splitlines() if names else []


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    with open(sys.argv[1], encoding="utf-8") as listing:
        binaries = [line.strip() for line in listing if line.strip()]
    root = os.path.realpath(sys.argv[2]) if len(sys.argv) > 2 else os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))

    missing = [b for b in binaries if not os.path.exists(b)]
    binaries = [b for b in binaries if os.path.exists(b)]
    libraries = {os.path.basename(b): b for b in binaries if ".so" in os.path.basename(b)}

    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        read = dict(zip(binaries, pool.map(read_elf, binaries)))
    loads = {b: r[0] for b, r in read.items()}
    held = {b: r[1] for b, r in read.items()}
    exported = {b: read[b][2] for b in libraries.values()}

    def loaded_libraries(binary):
        seen, stack = [], [binary]
        while stack:
            for name in loads.get(stack.pop(), []):
                library = libraries.get(name)
                if library and library not in seen and library != binary:
                    seen.append(library)
                    stack.append(library)
        return seen

    faults = 0
    for binary in binaries:
        for library in loaded_libraries(binary):
            twice = {n: a for n, a in held[binary].items() if n in exported[library]}
            if not twice:
                continue
            # A test's own stand-in for a library function.
            here = source_files(binary, twice, root)
            there = source_files(library, {n: exported[library][n] for n in twice}, root)
            copies = sorted(n for n in twice
                            if not (here.get(n, "").startswith("tests/")
                                    and not there.get(n, "").startswith("tests/")))
            if not copies:
                continue
            faults += 1
            print(f"{binary} holds {len(copies)} definition(s) that {os.path.basename(library)}, which it loads, "
                  f"holds too:")
            for name, shown in zip(copies[:12], demangled(copies[:12])):
                where = here.get(name)
                print(f"  {shown}" + (f"  ({where})" if where else ""))
            if len(copies) > 12:
                print(f"  ... and {len(copies) - 12} more")
    for path in missing:
        print(f"not built, not checked: {path}")
    if faults:
        print(f"{faults} file(s) hold a second copy of a shared library's code: link the library, not the "
              "static libraries it holds, and register resources from the code that reads them")
        return 1
    print(f"{len(binaries)} programs and libraries checked: no definition is held twice in a process")
    return 0


if __name__ == "__main__":
    sys.exit(main())
