"""pathtest: CurDir$ where it starts, then both answers for each path typed."""
import os
import subprocess
import tempfile
import unittest

from tqkeys import type_line
from tqterm import Session, assert_bytes, program

TITLE = b"\x1b[1;1H\x1b[2J\x1b[1;37;44mTarnquil CurDir$, FileExists() & DirExists()\x1b[0;37;40m\r\n"
PROMPT = b"Enter path or pathname: "


def answers(path, d, f):
    return (b"direxists --- %s = %d\r\n" % (path, d)
            + b"fileexists -- %s = %d\r\n" % (path, f))


class PathtestTest(unittest.TestCase):
    def run_paths(self, cwd, paths):
        with Session("pathtest", cwd=cwd) as s:
            for path, _, _ in paths:
                type_line(s, PROMPT, path)
            type_line(s, PROMPT, b"")
            self.assertEqual(s.wait(), 0)
        return s.output

    def test_in_the_root_directory(self):
        out = self.run_paths("/", [(b"/", 1, 0)])
        assert_bytes(out, TITLE + b"current directory: /\r\n"
                     + PROMPT + b"/\n" + answers(b"/", 1, 0)
                     + PROMPT + b"\n")

    def test_folder_file_missing_and_comma(self):
        with tempfile.TemporaryDirectory() as tmp:
            tmp = os.path.realpath(tmp)
            os.mkdir(os.path.join(tmp, "sub"))
            with open(os.path.join(tmp, "f.txt"), "w") as f:
                f.write("x")
            # (typed, tested, DirExists, FileExists)
            rows = [(b"sub", b"sub", 1, 0), (b"f.txt", b"f.txt", 0, 1),
                    (b"f.txt/", b"f.txt/", 0, 0), (b"missing", b"missing", 0, 0),
                    (b"sub,f.txt", b"sub", 1, 0), (tmp.encode() + b"/sub/", tmp.encode() + b"/sub/", 1, 0)]
            out = self.run_paths(tmp, [(typed, d, f) for typed, _, d, f in rows])
            want = TITLE + b"current directory: " + tmp.encode() + b"\r\n"
            for typed, tested, d, f in rows:
                want += PROMPT + typed + b"\n" + answers(tested, d, f)
            assert_bytes(out, want + PROMPT + b"\n")

    def test_paths_from_a_pipe_one_per_line(self):
        with tempfile.TemporaryDirectory() as tmp:
            tmp = os.path.realpath(tmp)
            os.mkdir(os.path.join(tmp, "sub"))
            open(os.path.join(tmp, "f.txt"), "w").close()
            p = subprocess.run([program("pathtest")], input=b"sub\nf.txt\n", cwd=tmp,
                               stdout=subprocess.PIPE, timeout=10)
        self.assertEqual(p.returncode, 0)
        # Nothing echoes a pipe; its end is the empty line that ends the run.
        assert_bytes(p.stdout, TITLE + b"current directory: " + tmp.encode() + b"\r\n"
                     + PROMPT + answers(b"sub", 1, 0) + PROMPT + answers(b"f.txt", 0, 1) + PROMPT)


if __name__ == "__main__":
    unittest.main(verbosity=2)
