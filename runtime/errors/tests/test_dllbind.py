"""Declared routines: the library removes its arguments, and an entry point
called before its declaration ends in run-time error 1, not at address 0."""
import os
import shutil
import tempfile
import unittest

from tqterm import TESTBIN, Session, assert_bytes


class DllbindTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)
        shutil.copy(os.path.join(TESTBIN, "dll", "demolib.so"), self.dir)

    def run_probe(self, *args):
        with Session("dllprobe", *args, cwd=self.dir) as s:
            status = s.wait()
        return status, s.output

    def test_stack_as_before_after_three_arguments(self):
        status, out = self.run_probe()
        self.assertEqual(status, 0)
        assert_bytes(out, b"ArgsToDll received 5, 10, 20\r\nesp 0\r\n")

    def test_call_before_declaration(self):
        status, out = self.run_probe("early")
        self.assertEqual(status, 2)
        assert_bytes(out, b"xFunction not found HelloFromDll\r\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
