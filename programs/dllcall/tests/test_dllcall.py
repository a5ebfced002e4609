"""dllcall with a test library in place of demolib: the screen, a missing
library and a library without ArgsToDll."""
import os
import shutil
import tempfile
import unittest

from tqterm import TESTBIN, Session, assert_bytes

SCREEN = (b"\x1b[1;1H\x1b[2J\x1b[1;37;44mTarnquil Linux .so DLL Module Call Tests\x1b[0;37;40m\r\n"
          b"\r\n"
          b"A message should now appear from demolib.so\r\n"
          b"Hello from the test library\r\n"
          b"\r\n"
          b"Now we send three arguments (5, 10, 20) to demolib.so\r\n"
          b"ArgsToDll received 5, 10, 20\r\n"
          b"\r\n"
          b"The return value of ValueFromDll in demolib.so is -1234567\r\n"
          b"Press a key to continue...")


class DllcallTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dir)

    def library(self, name):
        shutil.copy(os.path.join(TESTBIN, "dll", name), os.path.join(self.dir, "demolib.so"))

    def test_three_calls(self):
        self.library("demolib.so")
        with Session("dllcall", cwd=self.dir) as s:
            s.expect(b"Press a key to continue...")
            s.send(b"k")
            self.assertEqual(s.wait(), 0)
        assert_bytes(s.output, SCREEN + b"\r\n")
        self.assertEqual(s.termios_after, s.termios_before)

    def test_stops_at_a_failed_declaration(self):
        cases = [
            (None, 1, b"Library not found  ./demolib.so\r\n"),
            ("demolib-noargs.so", 2, b"Function not found ArgsToDll\r\n"),
        ]
        for library, status, output in cases:
            with self.subTest(library=library):
                if library:
                    self.library(library)
                with Session("dllcall", cwd=self.dir) as s:
                    self.assertEqual(s.wait(), status)
                # Nothing before: the screen is not even cleared.
                assert_bytes(s.output, output)


if __name__ == "__main__":
    unittest.main(verbosity=2)
