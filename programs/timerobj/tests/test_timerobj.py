"""timerobj in a pseudo-terminal, on the kernel and through qemu-i386: both
tests byte for byte, the routine addresses where the program's code lies,
and the expiries within generous bounds of their times."""
import re
import shutil
import struct
import time
import unittest

from tqterm import Session, assert_bytes, program

PROMPT = b"Press a key to continue..."
FIELD = rb"timer1\.ontimer =(\d+)\r\n"


def fields(enabled, interval, repeated, ontimer):
    return (b"\x1b[1;32;40mtimer1.enabled =%d\r\ntimer1.interval=%d\r\ntimer1.repeated=%d\r\n"
            b"timer1.ontimer =%d\r\n\r\n\x1b[0;37;40m" % (enabled, interval, repeated, ontimer))


def expected(a, b):
    return (b"\x1b[1;1H\x1b[2J\x1b[1;37;44mTarnquil(tm) TIMER Object Workout\x1b[0;37;40m\r\n\r\n"
            b"\x1b[1;36;40m1. Test one-shot mode; interval = 3000 msecs\r\n\x1b[0;37;40m"
            + fields(1, 3000, 0, a)
            + b"TIMER event triggered\r\nTIMER .Repeated=false worked!\r\n\r\n"
            b"\x1b[1;36;40m2. Test .Repeated mode; interval = 500 msecs\r\n\x1b[0;37;40m"
            + fields(1, 500, 1, b)
            + b"." * 29 + b"\r\nTIMER .Repeated=true worked!\r\n\r\n" + PROMPT + b"\r\n")


def code_range(path):
    """Start and end of the executable segment of an i386 ELF file."""
    with open(path, "rb") as f:
        image = f.read()
    phoff, = struct.unpack_from("<I", image, 28)
    phentsize, phnum = struct.unpack_from("<HH", image, 42)
    for k in range(phnum):
        kind, _, vaddr, _, _, memsz, flags, _ = struct.unpack_from("<8I", image, phoff + k * phentsize)
        if kind == 1 and flags & 1:
            return vaddr, vaddr + memsz
    raise AssertionError("no executable segment")


def ways():
    qemu = shutil.which("qemu-i386")
    return [("kernel", ())] + ([("qemu-i386", (qemu, program("timerobj")))] if qemu else [])


class TimerobjTest(unittest.TestCase):
    def test_both_tests(self):
        lo, hi = code_range(program("timerobj"))
        for way, argv in ways():
            with self.subTest(way=way):
                with Session(*argv) if argv else Session("timerobj") as s:
                    s.expect(b"timer1.ontimer =")
                    armed = time.monotonic()
                    s.expect(b"TIMER event triggered\r\n")
                    first = time.monotonic() - armed
                    s.expect(b"timer1.ontimer =")
                    armed = time.monotonic()
                    s.expect(b"." * 29 + b"\r\n", timeout=30)
                    second = time.monotonic() - armed
                    s.expect(PROMPT)
                    s.send(b"k")
                    self.assertEqual(s.wait(), 0)
                a, b = (int(v) for v in re.findall(FIELD, s.output))
                self.assertNotEqual(a, b)
                for routine in (a, b):
                    self.assertTrue(lo <= routine < hi, "%#x outside %#x..%#x" % (routine, lo, hi))
                assert_bytes(s.output, expected(a, b))
                self.assertEqual(s.termios_after, s.termios_before)
                self.assertTrue(2.8 < first < 6, first)  # 3 s
                self.assertTrue(14 < second < 25, second)  # 29 x 0.5 s


if __name__ == "__main__":
    unittest.main(verbosity=2)
