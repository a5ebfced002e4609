"""SHELL's system calls: fork, execve of the argument table in the child,
waitpid in the parent only in the waiting form; nothing for a command that
is empty or does not fit."""
import re
import subprocess
import unittest

import tqterm
from tqterm import TIMEOUT, program

LINE = re.compile(r"^(\d+)\s+([a-z_0-9]+)\((.*)$")
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def traced(*argv):
    """(pid, call, arguments) of the program and its children, each
    process's calls in order, the program's first; and what it printed."""
    argv = list(argv)
    if tqterm.native_i386():
        cmd = ["strace", "-f", "-qq", "-s", "300", "-e", "signal=none", "-o", "/dev/stderr"] + argv
        p = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=TIMEOUT)
        lines, out = tqterm.trace_lines(p.stderr), p.stdout
    else:
        # The program's trace and its child's, apart: in one stream their
        # lines can run into each other.
        texts, _, out = tqterm.qemu_traces(argv)
        lines = [line for text in texts.values() for line in tqterm.trace_lines(text)]
    calls = []
    for line in lines:
        m = LINE.match(line.strip())
        if m:
            calls.append((int(m.group(1)), m.group(2), m.group(3)))
    if calls and calls[0][1] == "execve":
        calls.pop(0)  # the program's own start
    return calls, out


class ShellCallsTest(unittest.TestCase):
    def setUp(self):
        self.probe = program("shellprobe")
        self.child = program("exitwith")

    def test_waiting_form(self):
        calls, out = traced(self.probe, "1", self.child + " 3 x")
        self.assertEqual(out, b"3\r\n")
        parent = calls[0][0]
        mine = [c[1] for c in calls if c[0] == parent]
        self.assertEqual(mine[:3], ["getpid", "fork", "waitpid"], calls)
        others = [c for c in calls if c[0] != parent]
        self.assertEqual(others[0][1], "execve", calls)
        self.assertEqual(QUOTED.findall(others[0][2])[:4], [self.child, self.child, "3", "x"])
        child = others[0][0]
        waited = next(c[2] for c in calls if c[1] == "waitpid")
        self.assertTrue(waited.startswith("%d," % child), waited)

    def test_form_without_wait(self):
        calls, out = traced(self.probe, "0", self.child + " 3")
        parent = calls[0][0]
        mine = [c[1] for c in calls if c[0] == parent]
        self.assertEqual(mine[:2], ["getpid", "fork"], calls)
        self.assertNotIn("waitpid", mine)
        self.assertRegex(out, rb"^[1-9][0-9]*\r\n$")

    def test_nothing_started(self):
        for command in ["", self.child + " x" * 31, self.child + " " + "x" * 255]:
            with self.subTest(length=len(command)):
                calls, out = traced(self.probe, "1", command)
                names = [c[1] for c in calls]
                self.assertNotIn("fork", names)
                self.assertNotIn("execve", names)
                self.assertEqual(out, b"0\r\n" if not command else b"-7\r\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
