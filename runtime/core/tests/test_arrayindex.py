"""An index past the end of an array: the message continues the line, status 4."""
import unittest

from tqterm import Session, TestCase


class ArrayIndexTest(TestCase):
    def test_message_and_status(self):
        with Session("arrayindex") as s:
            self.assertEqual(s.wait(), 4)
        self.assertBytes(s.output, b"xArray index error  \r\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
