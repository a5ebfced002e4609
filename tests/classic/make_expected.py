#!/usr/bin/env python3
"""Makes the expected output of each line-numbered program of the corpus
once, with Debian's python3-pcbasic (a GW-BASIC emulator), and keeps it as
NAME.out beside NAME.bas (the sources that are not line-numbered have
known answers instead). Run by hand: python3 make_expected.py [NAME...].

The emulator reads typed keys only once the program runs, so the lines of
NAME.in are fed one at a time. It echoes what is typed, as a terminal
would; the programs here run without a terminal and echo nothing, so each
line typed, and the line end after it, is taken out of the output again."""
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# Where the emulator reads a line otherwise than the classic BASICs do, it
# runs a copy mended as below; the corpus keeps the program as written.
# GW-BASIC itself reads REMARKABLE as REM and ARKABLE.
MENDS = {"sinewave": (b"40 REMARKABLE", b"40 REM ARKABLE")}

# CLS writes its clear-screen sequence into a pipe too; the emulator
# writes nothing there. Its output gets the sequence where CLS stands.
CLEARS = {"fibonacci": 0}
CLEAR_SCREEN = b"\x1b[1;1H\x1b[2J"

# Line-numbered programs whose answers are known and written by hand: the
# emulator takes far too long over the ten million steps of the search.
KNOWN = {"hailstone"}


def expected(bas, lines, mend=None):
    if mend:
        copy = os.path.join(tempfile.mkdtemp(), os.path.basename(bas))
        with open(copy, "wb") as f:
            f.write(open(bas, "rb").read().replace(*mend))
        bas = copy
    p = subprocess.Popen(["pcbasic", "-n", "-q", bas], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
    time.sleep(2.0)
    for line in lines:
        p.stdin.write(line + b"\r\n")
        p.stdin.flush()
        time.sleep(0.4)
    time.sleep(1.0)
    p.stdin.close()
    out = p.stdout.read()
    p.wait(timeout=60)
    # Each line typed is echoed after its prompt, with its line end.
    at = 0
    for line in lines:
        k = out.find(line + b"\r\n", at)
        if k < 0:
            break
        out = out[:k] + out[k + len(line) + 2:]
        at = k
    return out


def main():
    names = sys.argv[1:]
    for folder in ("gamebook", "rosetta"):
        base = os.path.join(HERE, folder)
        for f in sorted(os.listdir(base)):
            name = f[:-4]
            if not f.endswith(".bas") or (names and name not in names):
                continue
            # The others have known answers, written by hand.
            if not open(os.path.join(base, f), "rb").read(1).isdigit() or name in KNOWN:
                continue
            inp = os.path.join(base, name + ".in")
            lines = open(inp, "rb").read().splitlines() if os.path.exists(inp) else []
            out = expected(os.path.join(base, f), lines, MENDS.get(name))
            if name in CLEARS:
                out = out[:CLEARS[name]] + CLEAR_SCREEN + out[CLEARS[name]:]
            with open(os.path.join(base, name + ".out"), "wb") as o:
                o.write(out)
            print(name, len(out), "bytes")


if __name__ == "__main__":
    main()
