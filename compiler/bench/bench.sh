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
def peak(cmd):
    """The most memory the command held at once, in MiB."""
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    if p.returncode != 0:
        raise subprocess.CalledProcessError(p.returncode, cmd)
    return usage.ru_maxrss / 1024

print("== compiler: translation of %d lines (front-end alone, best of 5; peak memory)" % lines)
for what, args in (("--check", ["--check"]), ("--emit-cpp", ["--emit-cpp", "-o", os.devnull])):
    t, _ = best([tarnquil, src] + args)
    print("%-14s %8.3f s  %10.0f lines/s  %6.1f MiB" % (what, t, lines / t, peak([tarnquil, src] + args)))

# One program both ways: tarnquil hello.bas against g++ on the same program
# written in C++, with the flags tarnquil uses.
with open(os.path.join(work, "hello.bas"), "w") as f:
    f.write('$APPTYPE CONSOLE\napp.title = "Hello from Tarnquil"\nPRINT "Hello, world!"\nPAUSE\n')
with open(os.path.join(work, "hello.cpp"), "w") as f:
    f.write('#include "console/keyboard.h"\n#include "console/print.h"\n\nint main() {\n'
            '    apptitle({"Hello from Tarnquil", 19});\n    PRINT("Hello, world!");\n    PAUSE();\n    return 0;\n}\n')
root = os.path.normpath(os.path.join(here, "..", ".."))
start = [os.path.join(d, f) for d, _, fs in os.walk(os.path.join(build, "runtime")) for f in fs if f == "start.S.o"][0]
# The flags the build gives freestanding code, as tarnquil uses them.
flags = dict(l.rstrip("\n").split(" ", 1) for l in open(os.path.join(build, "freestanding.flags")))
gxx = (["g++", "-m32", "-std=gnu++17"] + flags["cxxflags"].split() +
       ["-I" + os.path.join(root, "runtime"), "-I" + os.path.join(build, "include"),
        os.path.join(work, "hello.cpp"), start] + flags["linkflags"].split() + ["-static",
        "-Wl,-T," + os.path.join(root, "cmake", "program.ld"), os.path.join(build, "runtime", "libtarnquil.a"),
        "-lgcc", "-o", os.path.join(work, "hello-cpp")])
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
FIRST, SECOND = "a71e146", "88beb98"   # before the first eleven moved; before the other ten
MOVED_FIRST = {"cmdline", "envedit", "exitcode", "fileio", "killfile", "pathtest", "resdump", "shellstmt",
               "sockpair", "statrec", "verobj"}
DYNAMIC = {"dllcall", "rterrors"}
module = os.path.join(work, "objmod.o")
subprocess.run([tarnquil, "--module", os.path.join(root, "objmod", "objmod.bas"), "-o", module], check=True)
def git(*args):
    return subprocess.run(["git", "-C", root] + list(args), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
def handwritten(name):
    before = FIRST if name in MOVED_FIRST else SECOND
    folder = "programs/shellstmt/companions" if name == "cmdline" else "programs/" + name
    listing = git("ls-tree", "--name-only", before + ":" + folder)
    if listing.returncode:
        return None
    files = [f for f in listing.stdout.decode().split() if f.endswith((".cpp", ".h"))]
    if name == "cmdline":
        files = ["cmdline.cpp"]
    hand = os.path.join(work, name + "-hand")
    os.makedirs(hand, exist_ok=True)
    for f in files:
        with open(os.path.join(hand, f), "wb") as out:
            out.write(git("show", "%s:%s/%s" % (before, folder, f)).stdout)
    src = os.path.join(hand, "image.cpp")
    resources = {"resdump": [("resdump", "resdump.bas"), ("cmdlin", "cmdline.bas")],
                 "killfile": [("txt", "killfile.bas")]}.get(name, [])
    image = "".join('__asm__(".pushsection .tqres,\\"aw\\",@progbits\\n.globl tqres_%s, tqres_%s_len\\n'
                    'tqres_%s:\\n.incbin \\"%s\\"\\n.set tqres_%s_len, . - tqres_%s\\n.popsection");\n'
                    % (r, r, r, os.path.join(root, "programs", name, f), r, r) for r, f in resources)
    image += '__attribute__((section(".tqsig"), used, aligned(1))) char tq_signature[] = "Tarnquil1001\\0" "%s";\n' % name
    with open(src, "w") as f:
        f.write(image)
    out = os.path.join(work, name + "-hand.exe")
    cmd = [a for a in gxx if a != os.path.join(work, "hello.cpp")]
    cmd[cmd.index("-o") + 1] = out
    at = cmd.index("-nostdlib")
    cmd[at:at] = [os.path.join(hand, f) for f in files if f.endswith(".cpp")] + [src, "-I" + hand, "-I" + root]
    if name == "objlink":
        cmd.insert(cmd.index("-nostdlib"), module)
    if name in DYNAMIC:
        cmd.remove("-static")
        cmd += flags["dynamicflags"].split() + [os.path.join(build, "dlstub", "libdl.so.2")]
    if subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode:
        return None
    return os.path.getsize(out)
with open(os.path.join(here, "handsizes.txt")) as f:
    rows = [l.split() for l in f if l.strip() and not l.startswith("#")]
for name, then in rows:
    bas = os.path.join(root, "programs", name if name != "cmdline" else "resdump", name + ".bas")
    exe = os.path.join(work, name)
    options = {"objlink": [module], "dirfunc": ["--key-pause"]}.get(name, [])
    subprocess.run([tarnquil, bas, "-o", exe] + options, check=True)
    size = os.path.getsize(exe)
    hand = handwritten(name)
    print("%-12s %6d %6s %6d  %5s  %5.3f" % (name, size, hand or "-", int(then),
                                            "%5.3f" % (size / hand) if hand else "-", size / int(then)))
# Loops as the dialect compiles them against the same loops in C, built
# with the -Os the programs are built with; each the best of 5 runs of the
# whole program.
loops = os.path.join(here, "loops")
print("== compiler: loops against C (best of 5)")
for name, what in (("forstep", "FOR ... STEP, 100,000,000 passes"), ("select", "SELECT CASE of 10, 50,000,000 times")):
    ours, theirs = os.path.join(work, name + "-bas"), os.path.join(work, name + "-c")
    subprocess.run([tarnquil, os.path.join(loops, name + ".bas"), "-o", ours], check=True)
    subprocess.run(["gcc", "-m32", "-Os", "-static", os.path.join(loops, name + ".c"), "-o", theirs], check=True)
    same = subprocess.run([ours], stdout=subprocess.PIPE).stdout == subprocess.run([theirs], stdout=subprocess.PIPE).stdout
    a, _ = best([ours])
    b, _ = best([theirs])
    print("%-38s %7.3f s  C %7.3f s  ratio %5.2f%s" % (what, a, b, a / b, "" if same else "  (results differ)"))
PY

# Six programs as users write them against the same algorithms in C.
sh "$here/algos/bench.sh" "$build"
