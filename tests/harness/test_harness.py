"""The harness's own tests: cursor tracking, replies, keys, time-outs."""
import sys
import time
import unittest

from tqterm import Screen, Session, Timeout, assert_bytes, escape

PY = "/usr/bin/python3"

# Raw mode, ask for the cursor position, print the reply, exit 7.
ASKER = r"""
import os, sys, termios, tty
tty.setraw(0)
os.write(1, b"\x1b[3;7Hxy\x1b[6n")
reply = b""
while not reply.endswith(b"R"):
    reply += os.read(0, 1)
os.write(1, b"<" + reply[1:] + b">")
sys.exit(7)
"""

ECHOER = r"""
import sys
line = sys.stdin.readline()
sys.stdout.write("got " + line.strip() + "\r\n")
"""


class ScreenTest(unittest.TestCase):
    CASES = [
        # (output, expected row and column after it)
        (b"", (1, 1)),
        (b"abc", (1, 4)),
        (b"abc\r\n", (2, 1)),
        (b"\x1b[12;40H", (12, 40)),
        (b"\x1b[3;0H", (3, 1)),
        (b"\x1b[99;200H", (25, 80)),
        (b"\x1b[1;1H\x1b[2J\x1b[1;37;44mTitle", (1, 6)),
        (b"x" * 80, (1, 80)),
        (b"x" * 81, (2, 2)),
        (b"x" * 80 + b"\r\n", (2, 1)),
        (b"\n" * 30, (25, 1)),
        (b"ab\x08", (1, 2)),
        (b"a\t", (1, 9)),
    ]

    def test_cursor_after_output(self):
        for out, pos in self.CASES:
            s = Screen()
            s.feed(out)
            self.assertEqual((s.row, s.col), pos, escape(out))

    def test_request_answered_where_it_stands(self):
        s = Screen()
        self.assertEqual(s.feed(b"\x1b[5;10Hab\x1b[6ncd\x1b[6n"), [b"\x1b[5;12R", b"\x1b[5;14R"])

    def test_request_split_between_reads(self):
        s = Screen()
        self.assertEqual(s.feed(b"\x1b[7;3H\x1b"), [])
        self.assertEqual(s.feed(b"[6"), [])
        self.assertEqual(s.feed(b"n"), [b"\x1b[7;3R"])


class SessionTest(unittest.TestCase):
    def test_reply_reaches_program_and_status_is_kept(self):
        with Session(PY, "-c", ASKER) as s:
            self.assertEqual(s.wait(), 7)
        assert_bytes(s.output, b"\x1b[3;7Hxy\x1b[6n<[3;9R>")

    def test_keys_typed_at_the_prompt(self):
        with Session(PY, "-c", ECHOER) as s:
            time.sleep(0.2)
            s.send(b"hi\r")
            s.expect(b"got hi\r\n")
            self.assertEqual(s.wait(), 0)

    def test_every_wait_is_bounded(self):
        with Session(PY, "-c", "import time; time.sleep(30)") as s:
            start = time.monotonic()
            with self.assertRaises(Timeout):
                s.expect(b"never", timeout=0.5)
            with self.assertRaises(Timeout):
                s.wait(timeout=0.5)
            self.assertLess(time.monotonic() - start, 5)

    def test_difference_is_shown_escaped(self):
        with self.assertRaises(AssertionError) as cm:
            assert_bytes(b"ab\x1b[0m\r\n", b"ab\x1b[1m\r\n")
        self.assertIn("byte 4", str(cm.exception))
        self.assertIn("actual:   0m\\r\\n", str(cm.exception))


if __name__ == "__main__":
    unittest.main(verbosity=2)
