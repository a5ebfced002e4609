"""The editor grammar read as an editor reads it: valid JSON whose rules
match every word of the compiler's tables and scope sample lines of the
dialect right. The rules use only what Python's re shares with the
editors' regular expressions, so re stands in for them."""
import json
import os
import re
import subprocess
import unittest

with open(os.environ["TQ_GRAMMAR"], encoding="utf-8") as f:
    GRAMMAR = json.load(f)
REPO = GRAMMAR["repository"]


def words():
    out = subprocess.run([os.environ["TQ_GRAMMAR_TOOL"], "--words"], check=True, capture_output=True, text=True).stdout
    table = {}
    for line in out.splitlines():
        category, word = line.split(" ", 1)
        table.setdefault(category, []).append(word)
    return table


def scopes(line):
    """The scopes of each character of one line, outermost first: of the
    rules, the one matching soonest wins, the first listed on a tie, and a
    region's end before the rules inside it."""
    result = [None] * len(line)

    def mark(m, stack, name, captures):
        for k in range(m.start(), m.end()):
            result[k] = stack + ([name] if name else [])
        for group, cap in sorted(captures.items()):
            g = int(group)
            if m.group(g) is not None:
                for k in range(m.start(g), m.end(g)):
                    result[k] = result[k] + [cap["name"]]

    def run(patterns, pos, stack, end=None, endcaptures=None):
        """Reads from pos to the end of the line or of the region; where it stopped."""
        while pos <= len(line):
            best = None
            if end is not None:
                m = end.search(line, pos)
                if m:
                    best = (m.start(), None, m)
            for inc in patterns:
                rule = REPO[inc["include"][1:]]
                m = re.compile(rule.get("match") or rule["begin"]).search(line, pos)
                if m and (best is None or m.start() < best[0]):
                    best = (m.start(), rule, m)
            if best is None:
                return len(line)
            _, rule, m = best
            if rule is None:
                mark(m, stack, None, endcaptures)
                return m.end()
            if "match" in rule:
                mark(m, stack, rule.get("name"), rule.get("captures", {}))
                pos = max(m.end(), pos + 1)
                continue
            inner = stack + [rule["name"]]
            mark(m, stack, rule["name"], rule.get("beginCaptures", {}))
            stop = run(rule.get("patterns", []), m.end(), inner, re.compile(rule["end"]), rule.get("endCaptures", {}))
            for k in range(m.end(), stop):
                if result[k] is None:
                    result[k] = inner
            pos = max(stop, pos + 1)
        return pos

    run(GRAMMAR["patterns"], 0, [])
    return [r or [] for r in result]


def scope_of(line, text, occurrence=1):
    """The innermost scope every character of text has, at its nth place."""
    at = -1
    for _ in range(occurrence):
        at = line.index(text, at + 1)
    got = scopes(line)[at:at + len(text)]
    innermost = {s[-1] if s else None for s in got}
    return innermost.pop() if len(innermost) == 1 else sorted(map(str, innermost))


class GrammarTest(unittest.TestCase):
    def test_header(self):
        self.assertEqual(GRAMMAR["scopeName"], "source.tarnquil")
        self.assertEqual(GRAMMAR["fileTypes"], ["bas"])
        for inc in GRAMMAR["patterns"]:
            self.assertIn(inc["include"][1:], REPO)

    def test_every_word_of_the_tables_is_matched_in_any_case(self):
        table = words()
        self.assertTrue(all(table.get(c) for c in ("keyword", "statement", "function", "type", "member")), table.keys())
        # Where each category stands in a line, and the group its word fills.
        places = {"keyword": ("x = 1: {} ", 0), "statement": ("{} 1", 0), "function": ("x = {}(1)", 0),
                  "type": ("DIM x AS {}", 2), "member": ("x$.{} = 1", 2)}
        for category, found in table.items():
            rx = re.compile(REPO[category]["match"])
            form, group = places[category]
            for word in found:
                for spelling in (word, word.lower(), word[:1] + word[1:].lower()):
                    line = form.format(spelling)
                    m = rx.search(line)
                    self.assertTrue(m, (category, line))
                    self.assertEqual(m.group(group), spelling, (category, line))
                # Not inside a longer name, nor as a text variable's name.
                for line in ("x = {}1".format(word), "x = a{}".format(word), "x = {}$$".format(word)):
                    m = rx.search(line)
                    self.assertFalse(m and word in m.group(group), (category, line))

    def test_sample_lines(self):
        K, ST, F, T, M = ("keyword.control.tarnquil", "keyword.other.statement.tarnquil",
                          "support.function.builtin.tarnquil", "storage.type.tarnquil", "variable.other.member.tarnquil")
        S, E, C, R = ("string.quoted.double.tarnquil", "constant.character.escape.tarnquil",
                      "comment.line.apostrophe.tarnquil", "comment.line.rem.tarnquil")
        D, H, OP = "constant.numeric.decimal.tarnquil", "constant.numeric.hex.tarnquil", "keyword.operator.tarnquil"
        L, MC = "entity.name.label.tarnquil", "keyword.control.directive.tarnquil"
        cases = [
            # line, text, scope (nth occurrence of text)
            ('PRINT "Let\'s go; we\'re: REM here"', "'s go; we're: REM", S),
            ('PRINT "Let\'s go" \' really', "' really", C),
            ('a$ = "say ""hi"" now": b = 1', '""', E),
            ('a$ = "say ""hi"" now": b = 1', "hi", S),
            ('a$ = "say ""hi"" now": b = 1', "b", None),
            ('q$ = """"', '""', E, 2),
            ('e$ = "": PRINT e$', "PRINT", K),
            ('x$ = "never closed', "never closed", S),
            ("print r$: rem done: print", "rem done: print", R),
            ("REM at the start", "REM at the start", R),
            ("if x then REM why", "REM why", R),
            ("remark = 1", "remark", None),
            ("x = a rem b", "rem", K),
            ('$RESOURCE txt As "killfile.bas"', "$RESOURCE", MC),
            ('$RESOURCE txt As "killfile.bas"', "As", K),
            ('$RESOURCE txt As "killfile.bas"', "killfile.bas", S),
            ("  $apptype console", "$apptype", MC),
            ('app.title="Tarnquil $RESOURCE"', "$RESOURCE", S),
            ("start: PRINT 1", "start", L),
            ("cls: PRINT 1", "cls", ST),
            ("x = 1: y: PRINT", "y", None),
            ("DIM d AS DATE, t as Timer", "DATE", T),
            ("DIM d AS DATE, t as Timer", "Timer", T),
            ("PRINT FILEREC.DATE; DATE$; TIMER / 86400", "DATE", M),
            ("PRINT FILEREC.DATE; DATE$; TIMER / 86400", "DATE$", F),
            ("PRINT FILEREC.DATE; DATE$; TIMER / 86400", "TIMER", F),
            ("PRINT FILEREC.DATE; DATE$; TIMER / 86400", "86400", D),
            ("PRINT FILEREC.DATE; DATE$; TIMER / 86400", "/", OP),
            ("PRINT v.version; sock.Type; x.print", "version", M),
            ("PRINT v.version; sock.Type; x.print", "Type", M),
            ("PRINT v.version; sock.Type; x.print", "print", None),
            ("IF FILEREC.ATTR AND &H4000 THEN x = 2.5 - 1.5E3", "AND", K),
            ("IF FILEREC.ATTR AND &H4000 THEN x = 2.5 - 1.5E3", "&H4000", H),
            ("IF FILEREC.ATTR AND &H4000 THEN x = 2.5 - 1.5E3", "2.5", D),
            ("IF FILEREC.ATTR AND &H4000 THEN x = 2.5 - 1.5E3", "1.5E3", D),
            ("k = &h100007f", "&h100007f", H),
            ("IF a <> b OR c >= d THEN", "<>", OP),
            ("IF a <> b OR c >= d THEN", ">=", OP),
            ('if x then print "a" _', "_", "punctuation.separator.continuation.tarnquil"),
            ("x = last_", "_", None),
            ("x = my_len + lenx + len(a$)", "len", F, 3),
            ("x = my_len + lenx + len(a$)", "lenx", None),
            ("string1 = 2: x1 = 2", "string1", None),
            ("string1 = 2: x1 = 2", "2", D),
        ]
        for case in cases:
            line, text, want = case[:3]
            with self.subTest(line=line, text=text):
                self.assertEqual(scope_of(line, text, *case[3:]), want)

    def test_the_programs_read_without_loose_ends(self):
        # Every quote of a program's lines opens or closes a literal, or is
        # an escaped quote inside one or part of a comment.
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "programs")
        sources = [os.path.join(d, f) for d, _, fs in os.walk(root) for f in fs if f.endswith(".bas")]
        self.assertTrue(sources)
        for path in sources:
            with open(path, encoding="latin-1") as f:
                for n, line in enumerate(f.read().splitlines(), 1):
                    got = scopes(line)
                    for k, c in enumerate(line):
                        if c == '"':
                            self.assertTrue(got[k] and got[k][0].startswith(("string", "comment", "meta")),
                                            "%s:%d: %r" % (path, n, line))


if __name__ == "__main__":
    unittest.main(verbosity=2)
