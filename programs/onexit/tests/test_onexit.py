"""onexit in a pseudo-terminal, on the kernel and through qemu-i386: Ctrl-C
runs the exit routine, whose PAUSE and END 0 end the program."""
import shutil
import unittest

from tqterm import Session, assert_bytes, program

TITLE = b"\x1b[1;1H\x1b[2J\x1b[1;37;44mTarnquil App.OnExit test\x1b[0;37;40m\r\n"
WAITING = b"Press ctrl-c or ctrl-Break to activate Exit routine\r\n"
PROMPT = b"Press a key to continue..."


def ways():
    qemu = shutil.which("qemu-i386")
    return [("kernel", ())] + ([("qemu-i386", (qemu, program("onexit")))] if qemu else [])


class OnexitTest(unittest.TestCase):
    def test_ctrl_c_then_a_key(self):
        for way, argv in ways():
            with self.subTest(way=way):
                with Session(*argv) if argv else Session("onexit") as s:
                    s.expect(WAITING)
                    s.pump(0.5)
                    self.assertIsNone(s.proc.poll(), "ended without Ctrl-C")
                    s.send(b"\x03")
                    s.expect(PROMPT)
                    s.send(b"k")
                    self.assertEqual(s.wait(), 0)
                # "^C" is the terminal's echo of the key; it may land on
                # either side of the routine's first line.
                self.assertEqual(s.output.count(b"^C"), 1)
                assert_bytes(s.output.replace(b"^C", b""), TITLE + WAITING +
                             b"You activated the Exit Event routine\r\n" + PROMPT + b"\r\n")
                self.assertEqual(s.termios_after, s.termios_before)


if __name__ == "__main__":
    unittest.main(verbosity=2)
