"""threadrun in a pseudo-terminal, on the kernel and through qemu-i386: the
thread's line after one second, then the two result lines, then PAUSE."""
import shutil
import time
import unittest

from tqterm import Session, assert_bytes, program

PROMPT = b"Press a key to continue..."
EXPECTED = b"T1\t25\r\nExit Code of thread T1 = 4\r\ni = 25\r\n" + PROMPT + b"\r\n"


def ways():
    qemu = shutil.which("qemu-i386")
    return [("kernel", ())] + ([("qemu-i386", (qemu, program("threadrun")))] if qemu else [])


class ThreadrunTest(unittest.TestCase):
    def test_output_and_timing(self):
        for way, argv in ways():
            with self.subTest(way=way):
                with Session(*argv) if argv else Session("threadrun") as s:
                    start = time.monotonic()
                    s.expect(b"T1\t25\r\n")
                    self.assertGreater(time.monotonic() - start, 0.9)
                    self.assertTrue(s.output.startswith(b"T1\t25\r\n"), "results before the thread's line")
                    s.expect(PROMPT)
                    s.send(b"k")
                    self.assertEqual(s.wait(), 0)
                assert_bytes(s.output, EXPECTED)
                self.assertEqual(s.termios_after, s.termios_before)


if __name__ == "__main__":
    unittest.main(verbosity=2)
