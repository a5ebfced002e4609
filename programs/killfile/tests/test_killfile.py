"""killfile: saves its embedded source beside itself, deletes it, and says
so; in a read-only folder only the deletion seems to work."""
import os
import shutil
import stat
import sys
import tempfile
import unittest

from tqterm import BIN, Session, assert_bytes, program, unprivileged

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tests", "image"))
from test_layout import sections  # noqa: E402

PROMPT = b"Press a key to continue...\r\n"


class KillfileTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        os.chmod(self.dir, 0o755)
        self.addCleanup(shutil.rmtree, self.dir)
        self.prog = os.path.join(self.dir, "killfile")
        shutil.copy(program("killfile"), self.prog)

    def run_it(self, *prefix):
        # Started from elsewhere: chdir app.path must take it to its folder.
        with Session(prefix[0] if prefix else self.prog, *(list(prefix[1:]) + [self.prog] if prefix else []),
                     cwd="/") as s:
            s.expect(b"Press a key to continue...")
            s.send(b"k")
            self.assertEqual(s.wait(), 0)
        return s.output

    def test_writable_folder(self):
        out = self.run_it()
        assert_bytes(out, b"SAVETOFILE worked\r\nKILL worked\r\n" + PROMPT)
        self.assertEqual(os.listdir(self.dir), ["killfile"])

    def test_read_only_folder(self):
        os.chmod(self.dir, stat.S_IRUSR | stat.S_IXUSR | stat.S_IRGRP | stat.S_IXGRP | stat.S_IROTH | stat.S_IXOTH)
        self.addCleanup(os.chmod, self.dir, 0o755)
        out = self.run_it(*unprivileged())
        assert_bytes(out, b"KILL worked\r\n" + PROMPT)
        self.assertEqual(os.listdir(self.dir), ["killfile"])

    def test_resource_right_before_the_signature(self):
        with open(os.path.join(HERE, "..", "killfile.bas"), "rb") as f:
            res = f.read()
        self.assertEqual((len(res), res.count(b"\r\n")), (282, 12))
        _, data = sections(os.path.join(BIN, "killfile"))[".data"]
        self.assertEqual(data[:282], res)
        self.assertRegex(data[282:320], rb"^Tarnquil\d{3,4}\0killfile\0")


if __name__ == "__main__":
    unittest.main(verbosity=2)
