#!/usr/bin/env python3
"""The test-hook gate (controller/check_no_test_hooks.py) finds the hooks in
the sources by itself and fails on a build that holds any of them.

Usage: hook_gate_test.py --hooked-build FILE... --hooks-off-sources SOURCE...
  --hooked-build       the test build's libraries and program (hooks compiled in)
  --hooks-off-sources  the sources the build compiles once more without the
                       switches, whose files the gate must pass

Checks, on a small source tree of its own: hook code under every form of the
switch (#ifdef, #if defined with other terms, the #else of #ifndef, nested
#if) and a file the CMake file adds only with the switch are found; what lies
outside (an #else, a comment, an #include, a name the shipped code spells
too) is not; an environment lookup by a non-literal name is refused. On this
tree: a file holding any one hook name, as C text or as UTF-16 text, fails
the gate; the test build fails it with every name; every source with hook
code is one the build compiles without the switch.
"""

import os
import subprocess
import sys
import tempfile
import textwrap

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GATE = os.path.join(ROOT, "controller", "check_no_test_hooks.py")

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def gate(*arguments):
    run = subprocess.run([sys.executable, GATE, *arguments], capture_output=True, text=True)
    return run.returncode, run.stdout, run.stderr


def write(folder, path, text):
    path = os.path.join(folder, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(textwrap.dedent(text))


def listed(output):
    return {line.split("\t")[0] for line in output.splitlines() if line and not line.startswith("#")}


def small_tree(folder):
    write(folder, "CMakeLists.txt", """\
        add_executable(tool main.cpp)
        if(TOOL_TEST_HOOKS)  # hooks only
          target_sources(tool PRIVATE hooks/Report.cpp)
          target_compile_definitions(tool PRIVATE TOOL_TEST_HOOKS)
        else()
          target_sources(tool PRIVATE plain/Quiet.cpp)
        endif()
        """)
    write(folder, "hooks/Report.cpp", 'const char *report() { return qgetenv("TOOL_REPORT"); }\n')
    write(folder, "plain/Quiet.cpp", 'const char *quiet() { return qgetenv("TOOL_QUIET"); }\n')
    write(folder, "main.cpp", """\
        #include <cstdlib>
        #ifdef TOOL_TEST_HOOKS
        #include "hooks/Named.h"
        // "COMMENTED_NAME" is only spoken of
        static const char *a = std::getenv("TOOL_HOLD");
        #if HAVE_THREADS
        static bool b = QFile::exists(folder + QStringLiteral("/marker.flag"));
        #endif
        static const char *shared = "shared.dat";
        #else
        static const char *a = "TOOL_NOT_HOOK";
        #endif
        #ifndef TOOL_TEST_HOOKS
        static const char *c = "TOOL_PLAIN";
        #else
        static const char *c = "TOOL_SCALE_FACTOR";
        #endif
        #if defined(TOOL_TEST_HOOKS) && defined(__linux__)
        static int d = qEnvironmentVariableIntValue(R"(lower.case)");
        #elif defined(_WIN32)
        static int d = qEnvironmentVariableIntValue("TOOL_WINDOWS");
        #endif
        static const char *kept = "/shared.dat";
        int main() { return 0; }
        """)
    write(folder, "tests/test_main.cpp", '#ifdef TOOL_TEST_HOOKS\nconst char *t = "TOOL_IN_A_TEST";\n#endif\n')


def check_finding():
    with tempfile.TemporaryDirectory() as tree:
        small_tree(tree)
        status, out, err = gate("--sources", tree, "--list")
        check(status == 0, f"--list on the small tree: status {status}, {err}")
        expected = {"TOOL_REPORT", "TOOL_HOLD", "marker.flag", "TOOL_SCALE_FACTOR", "lower.case"}
        check(listed(out) == expected, f"names found in the small tree: {sorted(listed(out))}, not {sorted(expected)}")
        check("shared.dat" in out and "# not sought" in out, "the name the shipped code spells too is not shown")
        status, out, err = gate("--sources", tree, "--hooked-sources")
        check(out.split() == ["main.cpp"], f"sources with switched hook code: {out.split()}")

        write(tree, "main.cpp", """\
            #if defined(TOOL_TEST_HOOKS)
            static const char *name = "TOOL_" "BY_PARTS";
            static const char *value = qgetenv(name);
            #endif
            """)
        status, out, err = gate("--sources", tree, "--list")
        check(status == 2 and "main.cpp:3" in err, f"a lookup by a non-literal name: status {status}, {err}")


def check_this_tree(hooked_build, hooks_off_sources):
    status, out, err = gate("--list")
    names = listed(out)
    check(status == 0 and names, f"--list on this tree: status {status}, {err}")
    # The hook the former hand-kept list lacked, and names of every kind.
    for name in ("VOZ_HOLD_AT_CLOSE_BEGIN", "RERUZ_TIMING_SCALE", "querya.txt", "VOZ_FRAME_REPORT"):
        check(name in names, f"{name} is not among the hooks found: {sorted(names)}")

    with tempfile.TemporaryDirectory() as folder:
        holding = {}
        for name in sorted(names):
            for encoding in ("utf-8", "utf-16-le"):
                built = os.path.join(folder, f"{len(holding)}.o")
                with open(built, "wb") as f:
                    f.write(b"\x7fELF\0\0padding\0" + name.encode(encoding) + b"\0more\0")
                holding[built] = (name, encoding)
        status, out, err = gate(*holding)
        check(status == 1, f"files holding a hook each: status {status}")
        for built, (name, encoding) in holding.items():
            check(f'{built}: holds the test hook "{name}"' in err, f"a file holding {name} in {encoding} passes")
        clean = os.path.join(folder, "clean.o")
        with open(clean, "wb") as f:
            f.write(b"\x7fELF\0nothing of a hook\0")
        status, out, err = gate(clean)
        check(status == 0, f"a file holding no hook: status {status}, {err}")

    status, out, err = gate(*hooked_build)
    reported = {line.split('"')[1] for line in err.splitlines() if "holds the test hook" in line}
    check(status == 1, f"the test build passes the gate: status {status}")
    check(reported == names, f"hooks the gate misses in the test build: {sorted(names - reported)}")

    status, out, err = gate("--hooked-sources")
    compiled = {os.path.realpath(s) for s in hooks_off_sources}
    for source in out.split():
        check(os.path.realpath(os.path.join(ROOT, source)) in compiled,
              f"{source} holds hook code but is not compiled without the switch for the gate")


def main(arguments):
    try:
        hooked_build = arguments[arguments.index("--hooked-build") + 1:arguments.index("--hooks-off-sources")]
        hooks_off_sources = arguments[arguments.index("--hooks-off-sources") + 1:]
    except ValueError:
        print(__doc__, file=sys.stderr)
        return 2
    check_finding()
    check_this_tree(hooked_build, hooks_off_sources)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
