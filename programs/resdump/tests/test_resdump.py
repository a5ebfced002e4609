"""resdump: both embedded texts on screen byte for byte, and where they lie
in the image."""
import os
import sys
import unittest

from tqterm import BIN, Session, assert_bytes

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tests", "image"))
from test_layout import sections  # noqa: E402

PROMPT = b"Press a key to continue...\r\n"
CLS = b"\x1b[1;1H\x1b[2J"


def source(name):
    with open(os.path.join(HERE, "..", name), "rb") as f:
        return f.read()


class ResdumpTest(unittest.TestCase):
    def test_the_lines_listed(self):
        res1, res2 = source("resdump.bas"), source("cmdline.bas")
        self.assertEqual((len(res1), res1.count(b"\r\n")), (273, 13))
        self.assertEqual((len(res2), res2.count(b"\r\n")), (147, 7))
        self.assertTrue(res1.startswith(b'$APPTYPE CONSOLE\r\n$RESOURCE resdump As "resdump.bas"\r\n'))
        self.assertTrue(res2.endswith(b'next i\r\nEND\r\n'))

    def test_screens_and_status(self):
        with Session("resdump") as s:
            s.expect(b"Press a key to continue...")
            s.send(b" ")
            s.expect(b"Press a key to continue...")
            s.send(b" ")
            self.assertEqual(s.wait(), 0)
        expected = (CLS + CLS + b"\x1b[1;37;44mTarnquil $RESOURCE\x1b[0;37;40m\r\n"
                    + b"====resource 1\r\n" + source("resdump.bas") + b"\r\n" + PROMPT
                    + b"====resource 2\r\n" + source("cmdline.bas") + b"\r\n" + PROMPT)
        assert_bytes(s.output, expected)
        self.assertEqual(s.termios_after, s.termios_before)

    def test_image_layout(self):
        _, data = sections(os.path.join(BIN, "resdump"))[".data"]
        self.assertEqual(data[:273], source("resdump.bas"))
        self.assertEqual(data[273:420], source("cmdline.bas"))
        self.assertRegex(data[420:460], rb"^Tarnquil\d{3,4}\0resdump\0")


if __name__ == "__main__":
    unittest.main(verbosity=2)
