"""The corpus of classic programs: each source, kept as its authors wrote
it, is built with --lang qb and run without a terminal, its standard input
NAME.in (when there is one); its output must be NAME.out to the byte.

Programs that need what the compiler does not take yet stand in PENDING:
they must still fail, so that one that starts to pass is taken off the
list rather than forgotten there."""
import os
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "compiler", "tests"))
from tqc import Workdir, run, tarnquil  # noqa: E402

FOLDERS = ("gamebook", "rosetta")

# What each pending program still needs.
PENDING = {
    "bounce": "GW-BASIC rounds every step of a SINGLE expression to 24 bits, the x87 only the stored result: "
              "INT(I/S2) with S2 = .1 is 10 there, 9 here, and the axis's last row moves by one",
    "lunar": "GW-BASIC's own arithmetic: every step of an expression rounded to 24 bits, and its own ^ and SQR; "
             "the altitudes' last digits differ from the first minute on",
}


def programs():
    for folder in FOLDERS:
        base = os.path.join(HERE, folder)
        for f in sorted(os.listdir(base)):
            if f.endswith(".bas"):
                yield f[:-4], os.path.join(base, f)


class CorpusTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Workdir()

        def build(item):
            name, path = item
            return name, tarnquil("--lang", "qb", path, "-o", os.path.join(cls.work.path, name))

        with ThreadPoolExecutor(max_workers=2) as pool:
            cls.built = dict(pool.map(build, programs()))

    @classmethod
    def tearDownClass(cls):
        cls.work.close()

    def outcome(self, name, path):
        """None when the program builds and prints its expected output, else why not."""
        status, _out, err = self.built[name]
        if status != 0:
            return "does not build: " + err.decode(errors="replace")[:400]
        base = path[:-4]
        stdin = open(base + ".in", "rb").read() if os.path.exists(base + ".in") else b""
        expected = open(base + ".out", "rb").read()
        code, got = run(os.path.join(self.work.path, name), stdin=stdin, cwd=self.work.path)
        if stdin and code != 0 and got.startswith(expected) and b"Input past end of file" in got[len(expected):]:
            return None
        if (code, got) != (0, expected):
            return "prints otherwise (status %d):\n%r\nnot\n%r" % (code, got[-300:], expected[-300:])
        return None

    def test_programs(self):
        names = set()
        for name, path in programs():
            names.add(name)
            with self.subTest(program=name):
                why = self.outcome(name, path)
                if name in PENDING:
                    self.assertIsNotNone(why, "%s passes now: take it off PENDING" % name)
                else:
                    self.assertIsNone(why, why)
        self.assertEqual(set(PENDING) - names, set(), "PENDING names programs the corpus does not have")

    def test_count(self):
        # The corpus is meant to be broad: at least twenty programs.
        self.assertGreaterEqual(len(list(programs())), 20)


if __name__ == "__main__":
    unittest.main(verbosity=2)
