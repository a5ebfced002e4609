"""exitcode: silent, status 4, nothing but getpid before the exit."""
import unittest

from tqterm import Session, syscalls


class ExitcodeTest(unittest.TestCase):
    def test_silent_with_status_4(self):
        with Session("exitcode") as s:
            self.assertEqual(s.wait(), 4)
        self.assertEqual(s.output, b"")

    def test_system_calls(self):
        calls, status, out = syscalls("exitcode")
        self.assertEqual(calls, [("getpid", ""), ("exit", "4")])
        self.assertEqual((status, out), (4, b""))


if __name__ == "__main__":
    unittest.main(verbosity=2)
