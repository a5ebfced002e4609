"""envedit: every line byte for byte, with USER set and unset."""
import unittest

from tqterm import Session, assert_bytes

TITLE = b"\x1b[1;1H\x1b[2J\x1b[1;37;44mTarnquil ENVIRON and ENVIR$\x1b[0;37;40m\r\n"


def expected(user, path):
    lines = [b"Read ENV item USER:", user, b"Change ENV item USER:",
             b"Read ENV item USER:", b"Ninvela", b"",
             b"Add new ENV item TARNQUIL:", b"Read ENV item TARNQUIL:", b"Quillamber",
             b"Remove ENV item TARNQUIL:", b"Read ENV item TARNQUIL:", b"",
             b"Read ENV item PATH:", path]
    return TITLE + b"".join(l + b"\r\n" for l in lines)


class EnveditTest(unittest.TestCase):
    def test_lines(self):
        cases = [
            ({"USER": "kenji", "PATH": "/usr/bin:/bin"}, b"kenji", b"/usr/bin:/bin"),
            ({"PATH": "/opt/x=y"}, b"", b"/opt/x=y"),
            # Names are case-sensitive, an already set TARNQUIL is replaced.
            ({"user": "low", "TARNQUIL": "old", "PATH": ""}, b"", b""),
            ({}, b"", b""),
        ]
        for env, user, path in cases:
            with self.subTest(env=env):
                with Session("envedit", env=env) as s:
                    self.assertEqual(s.wait(), 0)
                assert_bytes(s.output, expected(user, path))


if __name__ == "__main__":
    unittest.main(verbosity=2)
