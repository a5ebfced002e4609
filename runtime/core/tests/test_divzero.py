"""Integer division by zero: the run-time error, not the processor's trap;
the message continues the line, status 7."""
import unittest

from tqterm import Session, TestCase


class DivisionByZeroTest(TestCase):
    def test_message_and_status(self):
        with Session("divzero") as s:
            self.assertEqual(s.wait(), 7)
        self.assertBytes(s.output, b"xDivision by zero   \r\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
