"""The committed editor grammar is the one the compiler's tables make now."""
import os
import unittest

COMMITTED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tarnquil.tmLanguage.json")


class CurrentTest(unittest.TestCase):
    def test_committed_grammar_is_the_generated_one(self):
        with open(os.environ["TQ_GRAMMAR"], "rb") as f:
            generated = f.read()
        with open(COMMITTED, "rb") as f:
            committed = f.read()
        if committed != generated:
            self.fail("editors/tarnquil.tmLanguage.json is not the grammar the compiler's tables make now:\n"
                      "refresh it with `cmake --build build --target editor-grammar` and commit it")


if __name__ == "__main__":
    unittest.main(verbosity=2)
