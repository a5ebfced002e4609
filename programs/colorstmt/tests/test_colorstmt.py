"""colorstmt: the whole grid byte for byte, a key ends it with status 0; so
does the end of an input that is not a terminal."""
import os
import select
import subprocess
import time
import unittest

from tqterm import CLOSED, Session, assert_bytes, program

PROMPT = b"Press a key to continue..."

DIGITS = "04261537"


def centre(text, width=8):
    text = text[:width]
    padded = " " * int((width - len(text)) / 2) + text
    return padded[:width].ljust(width)


def expected():
    out = "\x1b[1;1H\x1b[2J\x1b[1;37;44mTarnquil COLOR statement\x1b[0;37;40m\r\n"
    for fg in range(16):
        for bg in range(8):
            out += "\x1b[%d;%dH" % (fg + 3, bg * 8)
            out += "\x1b[%d;3%s;4%sm" % (fg > 7, DIGITS[fg & 7], DIGITS[bg])
            out += centre("%d,%d" % (fg, bg))
        out += "\x1b[0;37;40m\r\n"
    return (out + "Press a key to continue...\r\n").encode()


class ColorstmtTest(unittest.TestCase):
    def test_cells_from_the_examples(self):
        grid = expected()
        for cell in (b"\x1b[3;0H\x1b[0;30;40m  0,0   ",
                     b"\x1b[18;56H\x1b[1;37;47m  15,7  ",
                     b"\x1b[15;32H\x1b[1;31;41m  12,4  "):
            self.assertIn(cell, grid)

    def test_whole_output_and_terminal_restored(self):
        with Session("colorstmt") as s:
            s.expect(b"Press a key to continue...")
            s.send(b"q")
            self.assertEqual(s.wait(), 0)
        assert_bytes(s.output, expected())
        self.assertEqual(s.termios_after, s.termios_before)


def standard_input(kind):
    """The program's standard input, and the writing end of a pipe that is
    to be closed once the prompt shows (or None)."""
    if kind == "/dev/null":
        return os.open(os.devnull, os.O_RDONLY), None
    if kind == "closed":
        return CLOSED, None
    r, w = os.pipe()
    if kind == "printf k":
        os.write(w, b"k")
        os.close(w)
        return r, None
    return r, w  # an empty pipe, closed after the prompt


def read_until(fd, data, timeout=5):
    out, end = b"", time.monotonic() + timeout
    while data not in out:
        left = end - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise AssertionError("no %r within %d s; got %r" % (data, timeout, out[-80:]))
        chunk = os.read(fd, 65536)
        if not chunk:
            break
        out += chunk
    return out


class EndOfInputTest(unittest.TestCase):
    KINDS = ("/dev/null", "printf k", "empty pipe, then closed", "closed")

    def test_in_a_terminal(self):
        for kind in self.KINDS:
            stdin, writer = standard_input(kind)
            with self.subTest(kind), Session("colorstmt", stdin=stdin) as s:
                if isinstance(stdin, int):
                    os.close(stdin)
                s.expect(PROMPT, timeout=5)
                if writer is not None:
                    s.pump(0.3)
                    self.assertIsNone(s.proc.poll(), "ended before its input did")
                    os.close(writer)
                self.assertEqual(s.wait(timeout=5), 0)
                assert_bytes(s.output, expected())
                self.assertEqual(s.termios_after, s.termios_before)

    def test_with_plain_pipes(self):
        for kind in self.KINDS:
            stdin, writer = standard_input(kind)
            closed = stdin is CLOSED
            p = subprocess.Popen(
                [program("colorstmt")], stdin=subprocess.DEVNULL if closed else stdin,
                stdout=subprocess.PIPE, preexec_fn=(lambda: os.close(0)) if closed else None)
            try:
                with self.subTest(kind):
                    if not closed:
                        os.close(stdin)
                    out = read_until(p.stdout.fileno(), PROMPT)
                    if writer is not None:
                        time.sleep(0.3)
                        self.assertIsNone(p.poll(), "ended before its input did")
                        os.close(writer)
                    self.assertEqual(p.wait(timeout=5), 0)
                    assert_bytes(out + p.stdout.read(), expected())
            finally:
                if p.poll() is None:
                    p.kill()
                p.wait()
                p.stdout.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
