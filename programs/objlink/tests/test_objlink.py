"""objlink: the module's three procedures called from a program, byte for
byte, with the reference module and with the one built from objmod.bas."""
import unittest

from tqterm import Session, assert_bytes

TITLE = b"\x1b[1;1H\x1b[2J\x1b[1;37;44mTarnquil .OBJ Module Link Tests\x1b[0;37;40m\r\n"
HEADING = b"Hello From ObjSub2!  Using arguments to do something:\r\n"


class ObjlinkTest(unittest.TestCase):
    def test_screen(self):
        for prog in ("objlink", "objlink-basmod"):
            with self.subTest(program=prog):
                self.screen(prog)

    def screen(self, prog):
        expected = (TITLE + b"\r\nHello From ObjSub1!\r\n\r\n" + HEADING
                    + b"I will write this five times.\r\n" * 5 + b"\r\n"
                    + b"objmod.obj ObjFun1 says the sum is 30\r\n"
                    + b"objlink.bas Main Program gets 10 + 20 = 30\r\n"
                    + b"Press a key to continue...")
        with Session(prog) as s:
            s.expect(b"Press a key to continue...")
            s.send(b" ")
            self.assertEqual(s.wait(), 0)
        assert_bytes(s.output, expected + b"\r\n")
        self.assertEqual(s.termios_after, s.termios_before)


if __name__ == "__main__":
    unittest.main(verbosity=2)
