"""fileio end to end in a pseudo-terminal: every screen byte for byte, the
files it leaves, and its runs without fileio.bas and in a read-only folder."""
import os
import re
import shutil
import stat
import struct
import tempfile
import unittest

from tqterm import Screen, Session, assert_bytes, program, unprivileged

PROMPT = b"Press a key to continue..."
DIGITS = "04261537"
DAYS = re.compile(rb"Computer on for ([0-9.]{1,6}) days\.\r\n")


def color(fg, bg):
    return b"\x1b[%d;3%s;4%sm" % (fg > 7, DIGITS[fg & 7].encode(), DIGITS[bg].encode())


class Expected:
    """Builds the output with a screen beside it, so that the cursor row of
    each CSRLIN is the one a terminal would report."""

    def __init__(self):
        self.out = b""
        self.screen = Screen()

    def __call__(self, *parts):
        for p in parts:
            b = p if isinstance(p, bytes) else str(p).encode()
            self.out += b
            self.screen.feed(b)

    def column(self, col):
        self(b"\x1b[6n", b"\x1b[%d;%dH" % (self.screen.row, col))

    def banner(self, bg, text):
        self(color(15, bg), text, color(7, 0), b"\r\n")


def expected(days, bas, saved, opened):
    """saved: 1.txt could be written; opened: F1 and F2 could be opened."""
    n, j = len(bas), len(bas) if saved else 0
    e = Expected()
    e(b"\x1b[1;1H\x1b[2J", color(15, 1), b" Tarnquil(tm) Compiler File IO 1.2 ", color(7, 0), b"\r\n")
    e(b"Computer on for ", days, b" days.\r\n")
    e.banner(3, b"k$.LoadFromFile fileio.bas")
    e(b"k$.Position = 0")
    e.column(20)
    e(b"k$.Size = ", n)
    e.column(40)
    e(b"k$.RAM = ", n, b"\r\n", bas, PROMPT, b"\r\n")
    e.banner(4, b"k$.SaveToFile   1.txt       ")
    e.banner(3, b"j$.LoadFromFile 1.txt       ")
    e.banner(6, b"j$.Position set to j$.Size  ")
    e(b"j$.Position = ", j)
    e.column(20)
    e(b"j$.Size = ", j)
    e.column(40)
    e(b"j$.RAM = ", j, b"\r\n", bas if saved else b"", b"Above, k$ can be used as a LIST, too!\r\n")
    e(PROMPT, b"\r\n")
    e(b"Open F1, the file we just created\r\n", b"F1.handle = ", 3 if opened else 0, b"\r\n")
    e(color(0, 7), b"Check for EOF:", color(7, 0), b" Not EOF\r\n" if opened and j else b" EOF\r\n")
    e(PROMPT, b"\r\n")
    e(b"Creating 2.dat; writing 1 to 100; printing file.position:\r\n")
    e(b"".join(b"%d " % (4 * k if opened else 0) for k in range(1, 101)), b"\r\n")
    e(b"Reset Position=0; reading and printing 100 binary items: \r\n")
    e(b"".join(b"%d " % k for k in range(1, 101)), b"\r\n")
    e(b"Closing 2.dat; Tarnquil created, wrote and read its first binary file!\r\n")
    e(b"Now we test ReadLine from 1.txt with 1st 2 lines:\r\n")
    lines = bas.split(b"\r\n") if opened and j else [b"", b""]
    e(lines[0], b"\r\n", lines[1], b"\r\n")
    e(b"F1.Position = ", len(lines[0]) + len(lines[1]) + 4 if opened and j else 0)
    e.column(20)
    e(b"F1.Size = ", j if opened else 0, b"\r\n")
    e(b"Now we create new 2.txt to test WriteLine\r\n")
    e(b"F2.Position = ", 30 if opened else 0)
    e.column(20)
    e(b"F2.Size = ", 30 if opened else 0, b"\r\n")
    e(PROMPT, b"\r\n")
    return e.out


class FileioTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        os.chmod(self.dir, 0o755)
        self.addCleanup(shutil.rmtree, self.dir)
        self.prog = os.path.join(self.dir, "fileio")
        shutil.copy(program("fileio"), self.prog)
        with open(os.path.join(os.path.dirname(program("fileio")), "fileio.bas"), "rb") as f:
            self.bas = f.read()

    def put_bas(self):
        with open(os.path.join(self.dir, "fileio.bas"), "wb") as f:
            f.write(self.bas)

    def run_it(self, prefix=()):
        # Started from elsewhere: chdir app.path must take it to its folder.
        argv = list(prefix) + [self.prog]
        with Session(argv[0], *argv[1:], cwd="/") as s:
            for _ in range(4):
                s.expect(PROMPT)
                s.send(b" ")
            self.assertEqual(s.wait(), 0)
        with open("/proc/uptime") as f:
            uptime = float(f.read().split()[0]) / 86400
        m = DAYS.search(s.output)
        self.assertIsNotNone(m, s.output[:200])
        self.assertAlmostEqual(float(m.group(1)), uptime, delta=0.01)
        return s.output, m.group(1)

    def read(self, name):
        with open(os.path.join(self.dir, name), "rb") as f:
            return f.read()

    def test_every_screen_and_the_files_left(self):
        self.put_bas()
        self.assertTrue(self.bas.endswith(b"\r\n") and b"\n" not in self.bas.replace(b"\r\n", b""))
        out, days = self.run_it()
        assert_bytes(out, expected(days, self.bas, saved=True, opened=True))
        self.assertEqual(self.read("1.txt"), self.bas)
        self.assertEqual(self.read("2.dat"), struct.pack("<100i", *range(1, 101)))
        self.assertEqual(self.read("2.txt"), b"Hey, we can writelines, too.\r\n")

    def test_without_fileio_bas(self):
        out, days = self.run_it()
        assert_bytes(out, expected(days, b"", saved=False, opened=True))
        self.assertEqual(self.read("1.txt"), b"")

    def test_read_only_folder(self):
        self.put_bas()
        mode = stat.S_IRUSR | stat.S_IXUSR | stat.S_IRGRP | stat.S_IXGRP | stat.S_IROTH | stat.S_IXOTH
        os.chmod(self.dir, mode)
        self.addCleanup(os.chmod, self.dir, 0o755)
        out, days = self.run_it(unprivileged())
        assert_bytes(out, expected(days, self.bas, saved=False, opened=False))
        self.assertEqual(sorted(os.listdir(self.dir)), ["fileio", "fileio.bas"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
