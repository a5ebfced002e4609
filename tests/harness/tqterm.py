"""Runs a program in a pseudo-terminal as a person at a real terminal would.

The terminal is 80 x 25. Output is recorded raw; a cursor-position request
(ESC[6n) is answered from the position the output has reached, tracked the way
a VT100 does (CUP, CR, LF, BS, TAB, printable characters and the deferred wrap
at the last column). Every wait has a time-out.

A test reads as its script:

    with Session("colorstmt") as s:
        s.expect(b"Press a key to continue...")
        s.send(b"x")
        assert s.wait() == 0
    assert_bytes(s.output, expected)
"""

import fcntl
import os
import re
import select
import shutil
import struct
import subprocess
import tempfile
import termios
import time
import unittest

ROWS, COLS = 25, 80
TIMEOUT = 10.0

BIN = os.environ.get("TQ_BIN", os.path.join(os.path.dirname(__file__), "..", "..", "build", "bin"))
TESTBIN = os.environ.get("TQ_TESTBIN", os.path.join(os.path.dirname(__file__), "..", "..", "build", "testbin"))


def program(name):
    """Path of a built program, or of a test-only program."""
    for d in (BIN, TESTBIN):
        p = os.path.join(d, name)
        if os.path.exists(p):
            return os.path.abspath(p)
    raise FileNotFoundError(name)


def escape(data):
    """Bytes as a readable literal: ESC, CR, LF and the rest visible."""
    out = []
    for b in data:
        if b == 27:
            out.append("ESC")
        elif b == 13:
            out.append("\\r")
        elif b == 10:
            out.append("\\n")
        elif b == 9:
            out.append("\\t")
        elif 32 <= b < 127:
            out.append(chr(b))
        else:
            out.append("\\x%02x" % b)
    return "".join(out)


def first_difference(actual, expected):
    n = min(len(actual), len(expected))
    for i in range(n):
        if actual[i] != expected[i]:
            return i
    return n if len(actual) != len(expected) else -1


def assert_bytes(actual, expected, context=40):
    """Byte-for-byte comparison; a failure shows where the bytes part."""
    i = first_difference(actual, expected)
    if i < 0:
        return
    lo = max(0, i - context)
    raise AssertionError(
        "output differs at byte %d (of %d, expected %d)\n"
        "  before:   %s\n  actual:   %s\n  expected: %s"
        % (i, len(actual), len(expected), escape(actual[lo:i]),
           escape(actual[i:i + context]), escape(expected[i:i + context])))


class Screen:
    """Just enough of a VT100 to know where the cursor is."""

    CSI = re.compile(rb"\x1b\[([0-9;?]*)([@-~])")

    def __init__(self, rows=ROWS, cols=COLS):
        self.rows, self.cols = rows, cols
        self.row, self.col = 1, 1
        self.wrap = False  # a character was written in the last column
        self.pending = b""  # an escape sequence cut off between reads

    def feed(self, data):
        """Advance over data; return the replies owed, in order."""
        data = self.pending + data
        self.pending = b""
        replies = []
        i = 0
        while i < len(data):
            b = data[i]
            if b == 27:
                if i + 1 >= len(data):
                    self.pending = data[i:]
                    break
                if data[i + 1:i + 2] != b"[":
                    i += 2
                    continue
                m = self.CSI.match(data, i)
                if not m:
                    if re.fullmatch(rb"\x1b\[[0-9;?]*", data[i:]):
                        self.pending = data[i:]
                        break
                    i += 2
                    continue
                reply = self.csi(m.group(1), m.group(2))
                if reply:
                    replies.append(reply)
                i = m.end()
                continue
            if b == 13:
                self.col, self.wrap = 1, False
            elif b == 10:
                self.linefeed()
            elif b == 8:
                self.col, self.wrap = max(1, self.col - 1), False
            elif b == 9:
                self.col, self.wrap = min(self.cols, (self.col - 1) // 8 * 8 + 9), False
            elif b >= 32 and b != 127 and not 0x80 <= b < 0xC0:
                if self.wrap:
                    self.col, self.wrap = 1, False
                    self.linefeed()
                if self.col < self.cols:
                    self.col += 1
                else:
                    self.wrap = True
            i += 1
        return replies

    def linefeed(self):
        self.wrap = False
        if self.row < self.rows:
            self.row += 1

    def csi(self, params, final):
        nums = [int(p) if p.isdigit() else 0 for p in params.split(b";")] if params else []

        def arg(k, default=1):
            v = nums[k] if k < len(nums) else 0
            return v if v > 0 else default

        self.wrap = False
        if final in (b"H", b"f"):
            self.row = min(arg(0), self.rows)
            self.col = min(arg(1), self.cols)
        elif final == b"A":
            self.row = max(1, self.row - arg(0))
        elif final == b"B":
            self.row = min(self.rows, self.row + arg(0))
        elif final == b"C":
            self.col = min(self.cols, self.col + arg(0))
        elif final == b"D":
            self.col = max(1, self.col - arg(0))
        elif final == b"n" and params == b"6":
            return b"\x1b[%d;%dR" % (self.row, self.col)
        return None


CLOSED = object()  # Session(stdin=CLOSED): the program starts without a standard input


class Timeout(AssertionError):
    pass


class Session:
    """One program in a fresh pseudo-terminal."""

    def __init__(self, prog, *args, env=None, cwd=None, answer=True, rows=ROWS, cols=COLS,
                 stdin=None):
        """stdin: None for the terminal, a file or descriptor, or CLOSED."""
        self.argv = [program(prog) if "/" not in prog else prog] + list(args)
        self.output = b""
        self.seen = 0  # end of the last expect() match
        self.screen = Screen(rows, cols)
        self.answer = answer
        self.status = None
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
        # Output is recorded as the program wrote it: no NL to CR NL mapping.
        attrs = termios.tcgetattr(self.slave)
        attrs[1] &= ~termios.OPOST
        termios.tcsetattr(self.slave, termios.TCSANOW, attrs)
        self.termios_before = termios.tcgetattr(self.slave)
        self.closed_stdin = stdin is CLOSED
        if stdin is None:
            stdin = self.slave
        elif self.closed_stdin:
            stdin = subprocess.DEVNULL
        self.proc = subprocess.Popen(
            self.argv, stdin=stdin, stdout=self.slave, stderr=self.slave,
            env=env, cwd=cwd, start_new_session=True, preexec_fn=self._controlling_tty)
        self.termios_after = None

    def _controlling_tty(self):
        fcntl.ioctl(1, termios.TIOCSCTTY, 0)  # stdout is always the terminal
        if self.closed_stdin:
            os.close(0)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(TIMEOUT)
        for fd in (self.master, self.slave):
            try:
                os.close(fd)
            except OSError:
                pass

    def _pump(self, timeout):
        """Read what the program wrote within timeout; answer requests."""
        r, _, _ = select.select([self.master], [], [], max(0.0, timeout))
        if not r:
            return False
        try:
            data = os.read(self.master, 65536)
        except OSError:
            return False
        self.output += data
        for reply in self.screen.feed(data):
            if self.answer:
                os.write(self.master, reply)
        return True

    def _fail(self, what):
        raise Timeout("%s; output so far (%d bytes): %s"
                      % (what, len(self.output), escape(self.output[-400:])))

    def expect(self, data, timeout=TIMEOUT):
        """Wait until data appears after the previous match."""
        end = time.monotonic() + timeout
        while True:
            i = self.output.find(data, self.seen)
            if i >= 0:
                self.seen = i + len(data)
                return
            left = end - time.monotonic()
            if left <= 0:
                self._fail("timed out waiting for %s" % escape(data))
            if not self._pump(min(left, 0.05)) and self.proc.poll() is not None:
                self._drain()
                if self.output.find(data, self.seen) < 0:
                    self._fail("program ended (status %s) before %s" % (self.proc.returncode, escape(data)))

    def send(self, keys):
        os.write(self.master, keys)

    def pump(self, seconds):
        """Let the program run for a while, answering it."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self._pump(end - time.monotonic())

    def _drain(self):
        while self._pump(0.05):
            pass

    def wait(self, timeout=TIMEOUT):
        """Wait for the end; return the exit status (-N for signal N)."""
        end = time.monotonic() + timeout
        while self.proc.poll() is None:
            left = end - time.monotonic()
            if left <= 0:
                self._fail("timed out waiting for the program to end")
            self._pump(min(left, 0.05))
        self._drain()
        self.termios_after = termios.tcgetattr(self.slave)
        self.status = self.proc.returncode
        return self.status

    def tcgetattr(self):
        return termios.tcgetattr(self.slave)


def unprivileged():
    """A prefix that runs a program as an ordinary user, whom folder
    permissions stop (root they would not)."""
    if os.geteuid() != 0:
        return []
    return [shutil.which("setpriv"), "--reuid=65534", "--regid=65534", "--clear-groups"]


def native_i386():
    """True when the kernel itself runs i386 programs, not qemu through binfmt."""
    return not os.path.exists("/proc/sys/fs/binfmt_misc/tq-i386")


# qemu names socketcall's sub-calls in capitals (SOCKET(...)).
STRACE_LINE = re.compile(r"^(?:\d+\s+)?([A-Za-z_0-9]+)\((.*)\)(?:\s*=\s*(.*))?$")


def trace_lines(trace):
    """The lines of a strace or qemu trace. They end at "\n" only: qemu prints
    control characters raw (a termios record's ^\ is 0x1c, which splitlines()
    would take for a break)."""
    return trace.decode(errors="replace").split("\n")


def syscalls(prog, *args, stdin=subprocess.DEVNULL, timeout=TIMEOUT):
    """The system calls a program makes after its execve, as (name, args) pairs.

    strace on a kernel that runs i386 programs itself; where they run under
    qemu, its -strace trace of the guest."""
    argv = [program(prog) if "/" not in prog else prog] + list(args)
    if native_i386():
        cmd = ["strace", "-qq", "-e", "signal=none", "-o", "/dev/stderr"] + argv
    else:
        cmd = [shutil.which("qemu-i386"), "-strace"] + argv
    p = subprocess.run(cmd, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
    calls = []
    for line in trace_lines(p.stderr):
        m = STRACE_LINE.match(line.strip())
        if m and m.group(1) != "execve":
            calls.append((m.group(1).lower(), m.group(2)))
    return calls, p.returncode, p.stdout


# One write of a traced process to handle 2, its bytes as strace -xx shows them.
STDERR_WRITE = re.compile(r'^(\d+)\s+write\(2, "((?:\\x[0-9a-f]{2})*)"')


def qemu_traces(argv, timeout=TIMEOUT):
    """qemu's -strace trace of a program and of the copies of qemu its forks
    make, one text per process id in the order they first wrote, with the
    program's exit status and what it printed.

    The copies share the trace's output and each writes a call in pieces (the
    id, the name and arguments, the result), so the lines of two processes can
    mix mid-line. strace, following them all, tells whose each piece is: the
    text of a process is the pieces it wrote to handle 2, in order (a program
    that writes to its own standard error adds to it)."""
    with tempfile.TemporaryDirectory() as d:
        writes = os.path.join(d, "writes")
        cmd = ["strace", "-f", "-qq", "-e", "trace=write", "-e", "signal=none", "-xx", "-s", "65536",
               "-o", writes, shutil.which("qemu-i386"), "-strace"] + list(argv)
        p = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, timeout=timeout)
        with open(writes) as f:
            records = f.read().split("\n")
    texts = {}
    for record in records:
        m = STDERR_WRITE.match(record)
        if m:
            pid = int(m.group(1))
            texts[pid] = texts.get(pid, b"") + bytes.fromhex(m.group(2).replace("\\x", ""))
    return texts, p.returncode, p.stdout


class TestCase(unittest.TestCase):
    def assertBytes(self, actual, expected):
        assert_bytes(actual, expected)


def unshare(*flags):
    """Command prefix that runs a program in new namespaces (flags as for
    unshare(1), e.g. "-m", "-u"), or None where they cannot be made. Without
    root a user namespace maps the caller to root first."""
    argv = [shutil.which("unshare") or "unshare"] + (["-r"] if os.geteuid() else []) + list(flags)
    try:
        ok = subprocess.run(argv + ["true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            timeout=TIMEOUT).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        ok = False
    return argv if ok else None
