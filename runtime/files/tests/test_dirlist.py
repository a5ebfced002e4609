"""DIR$ through its system calls: the directory's status, open, one getdents
per 1024 bytes of records, one stat of path + name per entry, close."""
import os
import tempfile
import unittest

from tqterm import syscalls


class DirCallsTest(unittest.TestCase):
    def listing(self, names):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.realpath(tmp) + "/"
            for n in names:
                open(path + n, "wb").close()
            calls, status, out = syscalls("dirlist", path)
        self.assertEqual(status, 0)
        shown = out.decode().split("\r\n")[:-1]
        self.assertEqual(sorted(shown), sorted(names + [".", ".."]))
        # Start-up, output and the heap's first mapping are not the listing's calls.
        return path, [(n, a) for n, a in calls if n not in ("getpid", "write", "mmap", "exit")], shown

    def test_calls_of_a_small_listing(self):
        path, calls, shown = self.listing(["a.c", "b.TXT", "c"])
        names = [n for n, _ in calls]
        self.assertEqual(names, ["stat", "open", "getdents"] + ["stat"] * 5 + ["getdents", "close"])
        self.assertIn('"%s"' % path, calls[0][1])
        self.assertIn("O_RDONLY", calls[1][1])
        # Each entry's status is asked for as path + name, in delivery order.
        self.assertEqual([a.split(",")[0] for _, a in calls[3:8]],
                         ['"%s%s"' % (path, n) for n in shown])
        self.assertTrue(all(a.rstrip().endswith("1024") for n, a in calls if n == "getdents"))

    def test_two_hundred_entries_need_several_buffers(self):
        names = ["%020d" % i for i in range(200)]
        _, calls, _ = self.listing(names)
        getdents = [a for n, a in calls if n == "getdents"]
        # 32-byte records: at most 32 in a buffer, then the call that gives 0.
        self.assertGreaterEqual(len(getdents), 8)
        self.assertEqual(sum(1 for n, _ in calls if n == "stat"), 1 + 202)


if __name__ == "__main__":
    unittest.main(verbosity=2)
