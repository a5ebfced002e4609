"""colorstmt: the whole grid byte for byte, a key ends it with status 0."""
import unittest

from tqterm import Session, assert_bytes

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


if __name__ == "__main__":
    unittest.main(verbosity=2)
