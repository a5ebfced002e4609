"""The exit event through the test program onexitprobe in a pseudo-terminal,
on the kernel and through qemu-i386."""
import termios
import time
import unittest

from procrun import ways
from tqterm import TIMEOUT, Session, assert_bytes, program

CTRL_C = b"\x03"
PROMPT = b"Press a key to continue..."


def session(prefix, case):
    return Session(prefix[0], program("onexitprobe"), case) if prefix else Session("onexitprobe", case)


def typed(output, interrupts):
    """The output without the terminal's own echo of Ctrl-C, which may come
    just before or just after what the routine printed."""
    assert output.count(b"^C") == interrupts, output
    return output.replace(b"^C", b"")


class OnExitTest(unittest.TestCase):
    def test_routine_runs_once_then_the_default_action(self):
        for way, prefix in ways():
            with self.subTest(way=way), session(prefix, "returns") as s:
                s.expect(b"ready\r\n")
                s.send(CTRL_C)
                s.expect(b"continued\r\n")
                s.send(CTRL_C)
                self.assertEqual(s.wait(), -2)
                assert_bytes(typed(s.output, 2), b"ready\r\nroutine 1\r\ncontinued\r\n")

    def test_without_onexit_ctrl_c_ends_the_program(self):
        for way, prefix in ways():
            with self.subTest(way=way), session(prefix, "none") as s:
                s.expect(b"ready\r\n")
                s.send(CTRL_C)
                self.assertEqual(s.wait(), -2)
                assert_bytes(typed(s.output, 1), b"ready\r\n")

    def test_ctrl_c_in_pause_is_a_key(self):
        for way, prefix in ways():
            with self.subTest(way=way), session(prefix, "pause") as s:
                s.expect(PROMPT)
                end = time.monotonic() + TIMEOUT
                while s.tcgetattr()[3] & termios.ISIG:
                    self.assertLess(time.monotonic(), end, "raw mode never came")
                    time.sleep(0.01)
                s.send(CTRL_C)
                self.assertEqual(s.wait(), 0)
                assert_bytes(s.output, b"ready\r\n" + PROMPT + b"\r\nafter 0\r\n")
                self.assertEqual(s.termios_after, s.termios_before)


if __name__ == "__main__":
    unittest.main(verbosity=2)
