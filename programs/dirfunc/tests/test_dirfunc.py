"""dirfunc end to end: the listing of a directory, sorted and in columns,
byte for byte as a person at an 80 x 25 terminal would receive it, with the
page break and the continuation title of a long listing."""
import os
import subprocess
import tempfile
import unittest

from tqkeys import press_key, type_line
from tqterm import Session, assert_bytes, program

CLS = b"\x1b[1;1H\x1b[2J"
PROMPT = b"Directory to list: "
PAUSE = b"Press a key to continue..."
REQUEST = b"\x1b[6n"


def title(text):
    return CLS + b"\x1b[1;37;44m" + text + b"\x1b[0;37;40m\r\n"


START = CLS + title(b"Tarnquil(tm) DIR$ String Function")


def listing(typed, entries):
    """What one listing shows: the program's steps replayed over the rows."""
    d = typed if typed.endswith(b"/") else typed + b"/"
    out = START + PROMPT + typed + b"\n"
    row, col = 3, 0  # the title, then the prompt and the echoed line
    pauses = 0
    for e in entries:
        out += REQUEST + b"\x1b[%d;%dH" % (row, col * 20) + e
        col += 1
        if col > 3:
            col = 0
            out += b"\r\n" + REQUEST
            row += 1
            if row > 22:
                out += PAUSE + b"\r\n" + CLS + title(b"Directory " + d + b" (cont.)")
                row = 2
                pauses += 1
    out += b"\r\n%d entries\r\n" % len(entries) + PAUSE + b"\r\n"
    return out, pauses


class DirfuncTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = os.path.realpath(self.tmp.name).encode()

    def tearDown(self):
        self.tmp.cleanup()

    def make(self, name, dirs=(), files=()):
        top = os.path.join(self.root, name)
        os.mkdir(top)
        for n in dirs:
            os.mkdir(os.path.join(top, n))
        for n in files:
            open(os.path.join(top, n), "wb").close()
        return top

    def run_listings(self, cases):
        """cases: (typed path, entries shown in order). Returns the output
        and the whole expected output."""
        want = b""
        with Session("dirfunc") as s:
            for typed, entries in cases:
                part, pauses = listing(typed, entries)
                want += part
                type_line(s, PROMPT, typed)
                for _ in range(pauses):
                    press_key(s, PAUSE)
                press_key(s, b"entries\r\n" + PAUSE)
            type_line(s, PROMPT, b"")
            self.assertEqual(s.wait(), 0)
            self.assertEqual(s.termios_after, s.termios_before)
        return s.output, want + START + PROMPT + b"\n"

    def test_example_empty_folder_and_not_a_folder(self):
        example = self.make(b"ex", dirs=[b"Src"], files=[b"b.TXT", b"a.c"])
        empty = self.make(b"empty")
        # A status that cannot be read counts as a file's.
        odd = self.make(b"odd", dirs=[b"Src"])
        os.symlink(b"nowhere", os.path.join(odd, b"LINK"))
        out, want = self.run_listings([
            (example + b"/", [b"..", b"SRC", b"a.c", b"b.txt"]),
            (example, [b"..", b"SRC", b"a.c", b"b.txt"]),
            (empty, [b".."]),
            (odd, [b"..", b"SRC", b"link"]),
            (example + b"/a.c", []),
            (self.root + b"/missing", []),
        ])
        assert_bytes(out, want)
        # The example's one row and count, as a person reads them.
        self.assertIn(b"\x1b[3;0H..\x1b[6n\x1b[3;20HSRC\x1b[6n\x1b[3;40Ha.c\x1b[6n\x1b[3;60Hb.txt"
                      b"\r\n\x1b[6n\r\n4 entries\r\n", out)

    def test_long_listing_pages_with_the_continuation_title(self):
        # Mixed case and numbering out of order, so that the sort shows.
        files = [b"F%03d" % ((i * 37) % 100) for i in range(100)]
        dirs = [b"d%02d" % i for i in range(19, -1, -1)]
        top = self.make(b"many", dirs=dirs, files=files)
        shown = [b".."] + sorted(d.upper() for d in dirs) + sorted(f.lower() for f in files)
        out, want = self.run_listings([(top, shown)])
        assert_bytes(out, want)
        self.assertIn(b"Directory " + top + b"/ (cont.)", out)

    def test_listing_into_a_file(self):
        # dirfunc > list.txt: no terminal sees the output, so the cursor
        # queries ask nothing and read row 0; the input's end ends the run.
        top = self.make(b"ex", dirs=[b"Src"], files=[b"b.TXT", b"a.c"])
        with tempfile.TemporaryFile() as listing:
            p = subprocess.run([program("dirfunc")], input=top + b"\n", stdout=listing, timeout=10)
            listing.seek(0)
            out = listing.read()
        self.assertEqual(p.returncode, 0)
        row = b"".join(b"\x1b[0;%dH%s" % (20 * i, e) for i, e in enumerate([b"..", b"SRC", b"a.c", b"b.txt"]))
        assert_bytes(out, START + PROMPT + row + b"\r\n\r\n4 entries\r\n" + PAUSE + b"\r\n" + START + PROMPT)


if __name__ == "__main__":
    unittest.main(verbosity=2)
