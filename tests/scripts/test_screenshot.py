"""The README's picture of colorstmt is what scripts/screenshot.py draws from
the program as built now."""
import os
import sys
import tempfile
import unittest

from tqterm import BIN

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import screenshot  # noqa: E402


class ScreenshotTest(unittest.TestCase):
    def test_picture_is_current(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "colorstmt.svg")
            screenshot.main(["screenshot.py", os.path.dirname(os.path.abspath(BIN)), "colorstmt", out])
            with open(out) as f:
                drawn = f.read()
        with open(os.path.join(ROOT, "docs", "colorstmt.svg")) as f:
            kept = f.read()
        self.assertEqual(drawn, kept, "docs/colorstmt.svg is stale: run scripts/screenshot.py")
        # The title bar: bold white on blue, from the first column.
        self.assertIn('<rect x="0" y="0" width="216" height="18" fill="#0000ee"/>', drawn)
        self.assertIn('fill="#ffffff" font-weight="bold">Tarnquil COLOR statement</text>', drawn)


if __name__ == "__main__":
    unittest.main(verbosity=2)
