"""dateobj through its three pauses: /bin/date's line, the clock lines, the
four reports and the assigned values, compared byte for byte once the clock
values it printed are read back and checked against the real clock."""
import calendar
import ctypes
import re
import time
import unittest

from tqterm import Session, assert_bytes

ESC = b"\x1b"
TITLE = ESC + b"[1;1H" + ESC + b"[2J" + ESC + b"[1;37;44mTarnquil DATE Object (Linux)" + ESC + b"[0;37;40m\r\n"
PROMPT = b"Press a key to continue..."
CLOCK = re.compile(rb"time\$ = (\d\d:\d\d:\d\d)\r\ntimer = ([0-9.]+)\r\n"
                   rb"time  = (\d+)\r\ndate\$ = (\d\d/\d\d/\d\d)\r\n")
LABELS = ["Year", "Month", "Day", "Hour", "Minute", "Second", "DayOfWeek", "DayOfYear"]
REPORT = re.compile(rb"".join(rb"%s +(-?\d+)\r\n" % l.encode() for l in LABELS))


def heading(text):
    return ESC + b"[1;32;40m" + text + b"\r\n" + ESC + b"[0;37;40m"


def report(fields):
    out = ESC + b"[1;36;40mRead DATE Object info\r\n" + ESC + b"[0;37;40m"
    for label, value in zip(LABELS, fields):
        out += b"%-13s%d\r\n" % (label.encode(), value)
    return out


def fields_of(t):
    g = time.gmtime(t)
    return [g.tm_year, g.tm_mon, g.tm_mday, g.tm_hour, g.tm_min, g.tm_sec,
            (g.tm_wday + 1) % 7, g.tm_yday - 1]


def zone_offset():
    """Seconds west of Greenwich as the kernel's gettimeofday reports it."""
    tz = (ctypes.c_int * 2)()
    tv = (ctypes.c_long * 2)()
    ctypes.CDLL(None).gettimeofday(tv, tz)
    return tz[0] * 60


def uptime():
    with open("/proc/uptime") as f:
        return float(f.read().split()[0])


class DateobjTest(unittest.TestCase):
    def report_after(self, out, start):
        m = REPORT.search(out, start)
        self.assertIsNotNone(m, out[start:])
        return [int(v) for v in m.groups()]

    def test_screens(self):
        offset = zone_offset()
        before = int(time.time())
        up = uptime()
        with Session("dateobj") as s:
            s.expect(PROMPT)
            local = self.report_after(s.output, 0)
            mark = s.seen
            s.send(b" ")
            s.expect(PROMPT)
            utc = self.report_after(s.output, mark)
            s.send(b" ")
            s.expect(PROMPT)
            s.send(b" ")
            self.assertEqual(s.wait(), 0)
        after = int(time.time())
        out = s.output

        clock = CLOCK.search(out)
        self.assertIsNotNone(clock, out)
        self.assertTrue(out.startswith(TITLE))
        system_date = out[len(TITLE):clock.start()]
        self.assertRegex(system_date, rb"^[^\r\n]*\d\d:\d\d:\d\d[^\r\n]*\n$")
        timetext, timer, now, datetext = clock.groups()
        now = int(now)
        self.assertTrue(before <= now <= after, (before, now, after))
        # time$ and date$ were read a moment before time.
        self.assertIn(timetext.decode(), [time.strftime("%H:%M:%S", time.gmtime(now - offset - k))
                                          for k in range(3)])
        self.assertIn(datetext.decode(), [time.strftime("%m/%d/%y", time.gmtime(now - offset - k))
                                          for k in range(3)])
        self.assertLess(abs(float(timer) - up), 5.0)

        local_time = calendar.timegm(time.struct_time(
            (local[0], local[1], local[2], local[3], local[4], local[5], 0, 1, 0))) + offset
        self.assertTrue(now <= local_time <= after, (now, local_time, after))
        self.assertEqual(local, fields_of(local_time - offset))
        utc_time = calendar.timegm(time.struct_time(
            (utc[0], utc[1], utc[2], utc[3], utc[4], utc[5], 0, 1, 0)))
        self.assertTrue(local_time <= utc_time <= after, (local_time, utc_time, after))
        self.assertEqual(utc, fields_of(utc_time))

        want = (TITLE + system_date + clock.group(0)
                + heading(b".Update gets local time in DATE Object members") + report(local)
                + PROMPT + b"\r\n"
                + heading(b".UpdateUTC gets UTC time in DATE Object members") + report(utc)
                + PROMPT + b"\r\n"
                + heading(b".SaveInt saves DATE contents to time integer")
                + b"time  = %d\r\n" % utc_time
                + heading(b".LoadInt loads a time integer to DATE Object") + report(utc)
                + PROMPT + b"\r\n"
                + heading(b"Now we write to DATE Object members")
                + report([1999, 12, 31, 23, 59, 59, 5, 365]))
        assert_bytes(out, want)


if __name__ == "__main__":
    unittest.main(verbosity=2)
