"""verobj: the six uname fields behind their labels, byte for byte."""
import os
import unittest

from tqterm import Session, assert_bytes, native_i386, program, syscalls, unshare

LABELS = ("sysname", "nodename", "release", "version", "machine", "domainname")


def expected(fields):
    out = b"\x1b[1;1H\x1b[2J\x1b[1;37;44mTarnquil(tm) VERSION Object (Linux) 1.0\x1b[0;37;40m\r\n"
    out += b"\x1b[1;32;40mString Functions:\r\n\x1b[0;37;40m"
    for label, value in zip(LABELS, fields):
        out += ("version.%-12s= " % label).encode() + value + b"\r\n"
    return out


def machine():
    # qemu's user mode reports the guest's machine, not the host's.
    return os.uname().machine if native_i386() else "i686"


class VerobjTest(unittest.TestCase):
    def test_fields_of_this_system(self):
        with open("/proc/sys/kernel/domainname", "rb") as f:
            domain = f.read().rstrip(b"\n")
        u = os.uname()
        fields = [x.encode() for x in (u.sysname, u.nodename, u.release, u.version, machine())]
        with Session("verobj") as s:
            self.assertEqual(s.wait(), 0)
        assert_bytes(s.output, expected(fields + [domain]))

    def test_longest_node_name_whole_and_empty_domain(self):
        prefix = unshare("-u")
        if prefix is None:
            self.skipTest("no private UTS namespace here")
        node = ("n" * 60 + "-end").encode()
        script = ("printf %s {0} > /proc/sys/kernel/hostname && echo > /proc/sys/kernel/domainname"
                  " && exec {1}").format(node.decode(), program("verobj"))
        with Session(prefix[0], *prefix[1:], "sh", "-c", script) as s:
            self.assertEqual(s.wait(), 0)
        u = os.uname()
        fields = [u.sysname.encode(), node, u.release.encode(), u.version.encode(), machine().encode(), b""]
        assert_bytes(s.output, expected(fields))

    def test_one_uname_per_member_read(self):
        calls, status, _ = syscalls("verobj")
        self.assertEqual(status, 0)
        names = [c for c, _ in calls]
        self.assertEqual(names[:10], ["getpid"] + ["write"] * 9)
        # Each line: uname, then label, text and line end.
        self.assertEqual(names[10:], ["uname", "write", "write", "write"] * 6 + ["exit"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
