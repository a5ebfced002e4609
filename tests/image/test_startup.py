"""Start-up: exit statuses, the system calls made, argv and envp."""
import os
import subprocess
import unittest

from tqterm import Session, program, syscalls


class StartupTest(unittest.TestCase):
    def test_many_arguments_still_find_the_environment(self):
        # Through the globals and through main's parameters alike.
        for n in (0, 1, 1000):
            args = ["a%d" % i for i in range(n)]
            p = subprocess.run([program("showargs")] + args, env={"TQ_FIRST": "yes"},
                               stdout=subprocess.PIPE, timeout=30)
            lines = p.stdout.split(b"\r\n")
            self.assertEqual(lines[0], str(n + 1).encode())
            self.assertEqual(lines[1], (args[-1] if args else program("showargs")).encode())
            self.assertEqual(lines[2], b"TQ_FIRST=yes")
            self.assertEqual(lines[3:6], lines[0:3], "main(argc, argv, envp)")
            self.assertEqual(p.returncode, 0)

    def test_one_write_per_console_operation(self):
        calls, status, out = syscalls("printitems")
        self.assertEqual(status, 0)
        self.assertEqual([c for c, _ in calls], ["getpid"] + ["write"] * 7 + ["exit"])
        self.assertEqual(out, b"\x1b[1;1H\x1b[2J\x1b[1;33;44m\x1b[2;3Ha\tb\r\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
