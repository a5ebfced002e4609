"""Runs a program in a pseudo-terminal, pressing a key at each pause, and
shows what it wrote; for set-up scripts that have no terminal."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tqterm import Session, escape  # noqa: E402

with Session(os.path.abspath(sys.argv[1])) as s:
    while s.proc.poll() is None:
        try:
            s.expect(b"Press a key to continue...", timeout=5)
            s.send(b" ")
        except AssertionError:
            break
    status = s.wait()
print(escape(s.output))
print("%s exited with status %d" % (os.path.basename(sys.argv[1]), status))
