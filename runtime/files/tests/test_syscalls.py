"""The system calls of a load, a save and line reads, as the program makes
them (start-up, the heap and console writes to handle 1 left out)."""
import os
import shutil
import tempfile
import unittest

from tqterm import syscalls


def file_calls(*args):
    calls, status, out = syscalls("fileprobe", *args)
    assert status == 0, (status, out)
    # strace and qemu space the arguments differently.
    calls = [(n, [x.strip() for x in a.split(",")]) for n, a in calls]
    return [(n, a) for n, a in calls
            if n not in ("getpid", "mmap", "exit") and not (n == "write" and a[0] == "1")], out


class SyscallTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)

    def path(self, name, contents=None):
        p = os.path.join(self.dir, name)
        if contents is not None:
            with open(p, "wb") as f:
                f.write(contents)
        return p

    def test_load_is_open_fstat_read_close(self):
        p = self.path("in", b"x" * 1000)
        calls, out = file_calls("load", p)
        self.assertEqual([n for n, _ in calls], ["open", "fstat", "read", "close"])
        self.assertEqual(calls[0][1][:2], ['"%s"' % p, "O_RDONLY"])
        self.assertEqual(calls[2][1][2], "1000")
        self.assertEqual(out, b"0 1000 1000\r\n")

    def test_save_writes_beside_then_renames(self):
        # Both names relative to the folder, opened once as a place only.
        p = self.path("out", b"old")
        calls, out = file_calls("save", p, "new text")
        self.assertEqual([n for n, _ in calls], ["open", "openat", "write", "close", "renameat", "close"])
        self.assertEqual(calls[0][1][0], '"%s/"' % self.dir)
        self.assertEqual(set(calls[0][1][1].split("|")), {"O_RDONLY", "O_DIRECTORY", "O_PATH"})
        folder, temp = calls[1][1][0], calls[1][1][1]
        self.assertRegex(temp, r'^"\.tqsave[0-9a-f]{8}-0000"$')
        self.assertEqual(calls[1][1][2:], ["O_WRONLY|O_CREAT|O_EXCL", "0777"])
        self.assertEqual(calls[4][1], [folder, temp, folder, '"out"'])
        self.assertEqual(calls[5][1], [folder])
        self.assertEqual(out, b"8\r\n")
        with open(p, "rb") as f:
            self.assertEqual(f.read(), b"new text")
        self.assertEqual(os.listdir(self.dir), ["out"])

    def test_readline_reads_ahead_without_seeking(self):
        # Three lines of 100 bytes come out of one read of the window,
        # which never asks past the file's size; nothing seeks.
        line = b"y" * 98 + b"\r\n"
        p = self.path("lines", line * 3)
        calls, out = file_calls("lines", p)
        self.assertEqual(out, (b"y" * 98 + b"\r\n") * 3)
        names = [n for n, _ in calls]
        self.assertEqual(names, ["open", "fstat", "read"])
        reads = [a[2] for n, a in calls if n == "read"]
        self.assertEqual(reads, ["300"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
