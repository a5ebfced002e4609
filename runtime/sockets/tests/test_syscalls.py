"""The system calls that SOCKET members make, on either kind of machine.

sockprobe runs GetHostIP, S, Connect and Bind to 255.255.255.255, the
readiness tests on handles outside the set and on a real one, and Close."""
import re
import unittest

from tqterm import syscalls

SHOWN = {"socket", "ioctl", "close", "_newselect", "socketcall", "connect", "bind"}


def sets(args):
    """The read, write and exception sets of a select, native or qemu form."""
    return [s.replace("NULL", "[]") for s in re.findall(r"NULL|\[[^\]]*\]", args)][:3]


class SocketSyscallsTest(unittest.TestCase):
    def test_members_make_only_their_calls(self):
        calls, status, out = syscalls("sockprobe")
        self.assertEqual(status, 0)
        self.assertEqual(out, b"127.0.0.1 3 -1 -1 -1 -1 1 0\r\n")
        seen = [(n, a) for n, a in calls if n in SHOWN]
        names = [n for n, _ in seen]
        # No connect or bind for the missing address, no select for handles
        # outside the set: only the exception poll and read test on handle 3.
        self.assertEqual(names, ["socket", "ioctl", "ioctl", "close",
                                 "socket", "ioctl",
                                 "_newselect", "_newselect", "close"], seen)
        self.assertIn("SIOCGIFNAME", seen[1][1])
        self.assertIn("SIOCGIFADDR", seen[2][1])
        self.assertRegex(seen[5][1], r"^3,\s*(0x8004667e|_IOC\(_IOC_READ, 0x66, 0x7e, 0x4\))")
        self.assertEqual(sets(seen[6][1]), ["[]", "[]", "[3]"])
        self.assertEqual(sets(seen[7][1]), ["[3]", "[]", "[]"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
