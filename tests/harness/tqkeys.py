"""Typing into a program that runs in a tqterm Session, at the moment it
reads: a line while it waits in its read, a key once it is in raw mode
(each mode switch of the program throws away keys sent before it)."""
import termios
import time

from tqterm import TIMEOUT


def until(condition, what, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > end:
            raise AssertionError("timed out waiting until " + what)
        time.sleep(0.01)


def reading_line(s):
    """Waits until the program sleeps in a read of the terminal."""
    def blocked():
        with open("/proc/%d/wchan" % s.proc.pid) as f:
            return f.read() == "wait_woken"
    until(blocked, "the program reads a line")


def raw_mode(s):
    """Waits until the terminal is in raw mode and the flush that came with
    the switch is over."""
    until(lambda: not s.tcgetattr()[3] & termios.ICANON, "raw mode")
    time.sleep(0.05)


def type_line(s, prompt, line):
    """After prompt appears, types line and Enter; the terminal echoes the
    line and a line feed."""
    s.expect(prompt)
    reading_line(s)
    s.send(line + b"\r")


def press_key(s, prompt, key=b"k"):
    s.expect(prompt)
    raw_mode(s)
    s.send(key)
