"""statrec: the whole record for a file and a folder, byte for byte, the
answer for paths that are neither, and the end on an empty line.

The expected values come from the file's own status; the texts assume the
kernel's zone offset 0, as on the machines this runs on."""
import os
import stat
import tempfile
import time
import unittest

from tqkeys import type_line
from tqterm import Session, assert_bytes

PROMPT = b"Enter path or pathname: "
NOT_FOUND = b"Directory/file not found\r\n"


def s16(v):
    v &= 0xFFFF
    return v - 0x10000 if v & 0x8000 else v


def s32(v):
    v &= 0xFFFFFFFF
    return v - 0x100000000 if v & 0x80000000 else v


def hexs(v):
    return b"%08X" % (v & 0xFFFFFFFF)


def devword(dev):
    """The device number as the i386 status record holds it."""
    major, minor = os.major(dev), os.minor(dev)
    return (minor & 0xFF) | (major << 8) | ((minor & ~0xFF) << 12)


def texts(t):
    if t <= 0:
        return b"", b""
    g = time.gmtime(t)
    return time.strftime("%m/%d/%y", g).encode(), time.strftime("%H:%M:%S", g).encode()


def record(path):
    st = os.stat(path)
    at, mt, ct = int(st.st_atime), int(st.st_mtime), int(st.st_ctime)
    lines = [
        b"\x1b[1;36;40mNumeric Values of FILEREC:\x1b[0;37;40m",
        b"FILEREC.ATTR (hex)=" + hexs(s16(st.st_mode)),
        b"FILEREC.SIZE      =%d" % s32(st.st_size),
        b"FILEREC.Inode     =%d" % s32(st.st_ino),
        b"FILEREC.Dev (hex) =" + hexs(s16(devword(st.st_dev))),
        b"FILEREC.nLink     =%d" % s16(st.st_nlink),
        b"FILEREC.UID       =%d" % s16(st.st_uid),
        b"FILEREC.GID       =%d" % s16(st.st_gid),
        b"FILEREC.DevType   =%d" % s16(devword(st.st_rdev)),
        b"FILEREC.BlkSize   =%d" % s32(st.st_blksize),
        b"FILEREC.LastRead  =%d" % s32(at),
        b"FILEREC.LastWrite =%d" % s32(mt),
        b"FILEREC.LastChange=%d" % s32(ct),
        b"\x1b[1;32;40mString  Values of FILEREC:\x1b[0;37;40m",
        b"FILEREC.DATE         =" + texts(ct)[0],
        b"FILEREC.TIME         =" + texts(ct)[1],
        b"FILEREC.DATELASTREAD =" + texts(at)[0],
        b"FILEREC.TIMELASTREAD =" + texts(at)[1],
        b"FILEREC.DATELASTWRITE=" + texts(mt)[0],
        b"FILEREC.TIMELASTWRITE=" + texts(mt)[1],
        b"",
    ]
    return b"".join(line + b"\r\n" for line in lines)


class StatrecTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = os.path.realpath(self.tmp.name)
        self.file = os.path.join(self.dir, "data.bin")
        with open(self.file, "wb") as f:
            f.write(b"x" * 1234)
        os.chmod(self.file, 0o644)
        self.folder = os.path.join(self.dir, "folder")
        os.mkdir(self.folder)
        os.chmod(self.folder, 0o755)
        # Distinct times, so that a member reading the wrong field shows.
        os.utime(self.file, (951782400, 946684799))

    def tearDown(self):
        self.tmp.cleanup()

    def session(self, lines):
        with Session("statrec", cwd=self.dir) as s:
            for line in lines:
                type_line(s, PROMPT, line)
            type_line(s, PROMPT, b"")
            self.assertEqual(s.wait(), 0)
        return s.output

    def test_file_folder_and_paths_not_found(self):
        typed = [b"data.bin", self.folder.encode(), b"/dev/null", b"missing", b"data.bin/"]
        out = self.session(typed)
        want = PROMPT + b"data.bin\n" + record(self.file)
        want += PROMPT + self.folder.encode() + b"\n" + record(self.folder)
        for path in typed[2:]:
            want += PROMPT + path + b"\n" + NOT_FOUND
        assert_bytes(out, want + PROMPT + b"\n")
        # The examples' own figures, to be sure the expectation is not wrong too.
        self.assertIn(b"FILEREC.ATTR (hex)=FFFF81A4\r\n", out)
        self.assertIn(b"FILEREC.ATTR (hex)=000041ED\r\n", out)
        self.assertIn(b"FILEREC.SIZE      =1234\r\n", out)
        self.assertIn(b"FILEREC.DATELASTREAD =02/29/00\r\nFILEREC.TIMELASTREAD =00:00:00\r\n", out)
        self.assertIn(b"FILEREC.DATELASTWRITE=12/31/99\r\nFILEREC.TIMELASTWRITE=23:59:59\r\n", out)

    def test_text_before_the_comma(self):
        out = self.session([b"missing,data.bin", b"data.bin,missing"])
        assert_bytes(out, PROMPT + b"missing,data.bin\n" + NOT_FOUND
                     + PROMPT + b"data.bin,missing\n" + record(self.file) + PROMPT + b"\n")

    def test_empty_line_ends_at_once(self):
        assert_bytes(self.session([]), PROMPT + b"\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
