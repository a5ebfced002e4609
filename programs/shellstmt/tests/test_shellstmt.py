"""shellstmt: cmdline's output between the program's lines, typed commands
run from the directory it was started in, an empty line ends it."""
import os
import shutil
import tempfile
import time
import unittest

from tqterm import TIMEOUT, Session, assert_bytes, program

TITLE = b"\x1b[1;1H\x1b[2J\x1b[1;37;44mTarnquil SHELL statement\x1b[0;37;40m\r\n"
PROMPT = b"\r\nNow shell your own program: "


def cmdline(*args):
    out = b"CommandCount = %d\r\n" % len(args)
    for i, a in enumerate((b"cmdline",) + args):
        out += b"arg %d: %s\r\n" % (i, a)
    return out


def fixed(found=True):
    first = cmdline(b"11", b"22", b"33", b"44") if found else b""
    second = cmdline(b"aaa", b"bbb", b"ccc", b"a b c") if found else b""
    return (TITLE + b"\r\nFIRST SHELL\r\n" + first + b"SECOND SHELL\r\n" + second
            + b"BACK TO MAIN PROGRAM\r\n")


def reading_line(s):
    """Waits until the program sleeps in a read of the terminal: each line
    input discards keys typed before it."""
    end = time.monotonic() + TIMEOUT
    while True:
        with open("/proc/%d/wchan" % s.proc.pid) as f:
            if f.read() == "wait_woken":
                return
        if time.monotonic() > end:
            raise AssertionError("the program never read a line")
        time.sleep(0.01)


def typed(s, line):
    s.expect(PROMPT)
    reading_line(s)
    s.send(line + b"\r")


class ShellstmtTest(unittest.TestCase):
    def setUp(self):
        self.start = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.start)

    def test_fixed_commands_and_typed_ones(self):
        # (typed line, what it shows after the echo)
        steps = [
            (b"/bin/echo a b", b"a b\n"),
            (b"echo a b", b""),  # no search path
            (b"/bin/echo a,b", b"a\n"),  # INPUT stops at the comma
            (b"cmdline typed", b""),  # typed commands run where it started
            (b"/bin/echo \"x  y\" z", b"x  y z\n"),
        ]
        want = fixed()
        with Session("shellstmt", cwd=self.start) as s:
            for line, shown in steps:
                typed(s, line)
                want += PROMPT + line + b"\n" + shown
            typed(s, b"")
            self.assertEqual(s.wait(), 0)
        want += PROMPT + b"\n"
        assert_bytes(s.output, want)

    def test_without_cmdline_beside_it(self):
        lone = os.path.join(self.start, "shellstmt")
        shutil.copy(program("shellstmt"), lone)
        with Session(lone, cwd=self.start) as s:
            typed(s, b"")
            self.assertEqual(s.wait(), 0)
        assert_bytes(s.output, fixed(found=False) + PROMPT + b"\n")

    def test_started_by_a_relative_path(self):
        bindir = os.path.dirname(program("shellstmt"))
        with Session("./shellstmt", cwd=bindir) as s:
            typed(s, b"./cmdline 1")  # back in the start directory
            typed(s, b"")
            self.assertEqual(s.wait(), 0)
        assert_bytes(s.output, fixed() + PROMPT + b"./cmdline 1\n"
                     + cmdline(b"1").replace(b"arg 0: cmdline", b"arg 0: ./cmdline")
                     + PROMPT + b"\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
