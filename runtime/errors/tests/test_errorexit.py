"""The error exit from a real terminal: message, status, terminal settings."""
import unittest

from tqterm import Session, assert_bytes

# 8 MiB hold exactly eight 1 MiB blocks; the ninth request fails.
FULL = b"abc........Insufficient memory\r\n"


class ErrorExitTest(unittest.TestCase):
    def test_exhausted_heap_continues_the_line(self):
        with Session("memfull") as s:
            self.assertEqual(s.wait(), 3)
        assert_bytes(s.output, FULL)

    def test_raw_mode_is_undone(self):
        with Session("memfull", "raw") as s:
            self.assertEqual(s.wait(), 3)
        assert_bytes(s.output, FULL)
        self.assertEqual(s.termios_after, s.termios_before)


if __name__ == "__main__":
    unittest.main(verbosity=2)
