#!/bin/sh
# The compiler's figures: translation speed of the front-end alone, a
# whole build against compiling the same program written in C++ with the
# same recipe, and each program's size against its size in C++.
set -e
build="$(cd "${1:-build}" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 - "$build" "$here" "$work" <<'PY'
import os, statistics, subprocess, sys, time
build, here, work = sys.argv[1:4]
tarnquil = os.path.join(build, "tarnquil")

def best(cmd, n=5):
    times = []
    for _ in range(n):
        t = time.perf_counter()
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
        times.append(time.perf_counter() - t)
    return min(times), statistics.median(times)

# A source of 100,000 lines of the usual statements.
body = []
for k in range(100000 // 10):
    body += ['a$ = "line %d" + STR$(i)' % k, "i = i + %d" % k,
             'IF i > %d THEN PRINT "big"; i ELSE PRINT a$; LEN(a$)' % k,
             "FOR j = 1 TO %d: PRINT j;: NEXT j" % (k % 7), 'COLOR 15, %d: PRINT "x";: COLOR 7, 0' % (k % 8),
             "DO WHILE i < %d: i = i + 1: LOOP" % k, 'b$ = LEFT$(a$, %d) + RIGHT$(a$, 2)' % (k % 9),
             "x = x / 2 + TIMER", 'IF a$ = b$ THEN GOTO l%d' % k, "l%d: PRINT HEX$(i)" % k]
src = os.path.join(work, "big.bas")
with open(src, "w") as f:
    f.write("DEFINT i, j\nDEFDBL x\n" + "\n".join(body) + "\n")
lines = len(body) + 2
print("== compiler: translation of %d lines (front-end alone, best of 5)" % lines)
for what, args in (("--check", ["--check"]), ("--emit-cpp", ["--emit-cpp", "-o", os.devnull])):
    t, _ = best([tarnquil, src] + args)
    print("%-14s %8.3f s  %10.0f lines/s" % (what, t, lines / t))

# One program both ways: tarnquil hello.bas against g++ on the same program
# written in C++, with the flags tarnquil uses.
with open(os.path.join(work, "hello.bas"), "w") as f:
    f.write('$APPTYPE CONSOLE\napp.title = "Hello from Tarnquil"\nPRINT "Hello, world!"\nPAUSE\n')
with open(os.path.join(work, "hello.cpp"), "w") as f:
    f.write('#include "console/keyboard.h"\n#include "console/print.h"\n\nint main() {\n'
            '    apptitle({"Hello from Tarnquil", 19});\n    PRINT("Hello, world!");\n    PAUSE();\n    return 0;\n}\n')
root = os.path.normpath(os.path.join(here, "..", ".."))
start = [os.path.join(d, f) for d, _, fs in os.walk(os.path.join(build, "runtime")) for f in fs if f == "start.S.o"][0]
gxx = ["g++", "-m32", "-std=gnu++17", "-Os", "-ffreestanding", "-fno-pie", "-fno-exceptions", "-fno-rtti",
       "-fno-stack-protector", "-fno-threadsafe-statics", "-fno-use-cxa-atexit", "-fno-sized-deallocation",
       "-fno-asynchronous-unwind-tables", "-fno-unwind-tables", "-fno-ident", "-fcf-protection=none",
       "-fno-tree-loop-distribute-patterns", "-ffunction-sections", "-fdata-sections", "-Wall", "-Wextra",
       "-I" + os.path.join(root, "runtime"), "-I" + os.path.join(build, "include"),
       os.path.join(work, "hello.cpp"), start, "-nostdlib", "-no-pie", "-static", "-Wl,--gc-sections",
       "-Wl,--build-id=none", "-Wl,-z,noseparate-code", "-Wl,-z,norelro", "-Wl,-s",
       "-Wl,-T," + os.path.join(root, "cmake", "program.ld"), os.path.join(build, "runtime", "libtarnquil.a"),
       "-lgcc", "-o", os.path.join(work, "hello-cpp")]
_, ours = best([tarnquil, os.path.join(work, "hello.bas"), "-o", os.path.join(work, "hello")])
_, theirs = best(gxx)
print("== compiler: a whole build, median of 5")
print("tarnquil hello.bas %8.3f s" % ours)
print("g++ hello.cpp      %8.3f s" % theirs)
print("ratio              %8.2f" % (ours / theirs))

print("== compiler: size of each program built from BASIC against its size in C++")
print("%-12s %6s %6s %6s  %5s  %5s" % ("", "BASIC", "C++", "then", "ratio", "then"))
# "C++" is the program as it was written in C++ before its move, built now
# with the same recipe against today's runtime (from the repository's
# history); "then" is its size when it moved.
BEFORE = "a71e146"
def handwritten(name):
    path = "programs/shellstmt/companions/cmdline.cpp" if name == "cmdline" else "programs/%s/%s.cpp" % (name, name)
    p = subprocess.run(["git", "-C", root, "show", "%s:%s" % (BEFORE, path)], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL)
    if p.returncode:
        return None
    # A program of several files brings its other sources and headers.
    others = []
    if name != "cmdline":
        ls = subprocess.run(["git", "-C", root, "ls-tree", "--name-only", BEFORE, "programs/%s/" % name],
                            stdout=subprocess.PIPE, text=True).stdout.split()
        for other in ls:
            base = os.path.basename(other)
            if base == name + ".cpp" or not base.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(work, base), "wb") as f:
                f.write(subprocess.run(["git", "-C", root, "show", "%s:%s" % (BEFORE, other)],
                                       stdout=subprocess.PIPE).stdout)
            if base.endswith(".cpp"):
                others.append(os.path.join(work, base))
    src = os.path.join(work, name + "-hand.cpp")
    resources = {"resdump": [("resdump", "resdump.bas"), ("cmdlin", "cmdline.bas")],
                 "killfile": [("txt", "killfile.bas")]}.get(name, [])
    image = "".join('__asm__(".pushsection .tqres,\\"aw\\",@progbits\\n.globl tqres_%s, tqres_%s_len\\n'
                    'tqres_%s:\\n.incbin \\"%s\\"\\n.set tqres_%s_len, . - tqres_%s\\n.popsection");\n'
                    % (r, r, r, os.path.join(root, "programs", name, f), r, r) for r, f in resources)
    image += '__attribute__((section(".tqsig"), used, aligned(1))) char tq_signature[] = "Tarnquil1001\\0" "%s";\n' % name
    with open(src, "wb") as f:
        f.write(p.stdout + b"\n" + image.encode())
    out = os.path.join(work, name + "-hand")
    cmd = [a for a in gxx if a != os.path.join(work, "hello.cpp")]
    cmd[cmd.index("-o") + 1] = out
    for f in [src] + others:
        cmd.insert(cmd.index("-nostdlib"), f)
    if subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode:
        return None
    return os.path.getsize(out)
with open(os.path.join(here, "handsizes.txt")) as f:
    rows = [l.split() for l in f if l.strip() and not l.startswith("#")]
for name, then in rows:
    bas = os.path.join(root, "programs", name if name != "cmdline" else "resdump", name + ".bas")
    exe = os.path.join(work, name)
    subprocess.run([tarnquil, bas, "-o", exe], check=True)
    size = os.path.getsize(exe)
    hand = handwritten(name)
    print("%-12s %6d %6s %6d  %5s  %5.3f" % (name, size, hand or "-", int(then),
                                            "%5.3f" % (size / hand) if hand else "-", size / int(then)))
PY
