"""rterrors through each of its stops. The paths it declares from are
arranged in a private mount namespace: the folder that holds them is
replaced by a copy of its entries (symbolic links back to the originals)
with the library files of the case added or taken away."""
import os
import shlex
import shutil
import tempfile
import unittest

from tqterm import TESTBIN, Session, assert_bytes, program, unshare

MICKEY = "/usr/lib/mickey32.so"
LIBC = "/lib/libc.so.6"
HEADER = (b"Tarnquil(tm) Run-Time Errors Test 1.0\r\n\r\n"
          b"To see additional errors, common out previous errors\r\n")


def c_library():
    """The machine's 32-bit C library."""
    for p in ("/lib/libc.so.6", "/lib32/libc.so.6", "/usr/lib32/libc.so.6",
              "/lib/i386-linux-gnu/libc.so.6", "/usr/lib/i386-linux-gnu/libc.so.6"):
        if os.path.exists(p):
            with open(p, "rb") as f:
                if f.read(5) == b"\x7fELF\x01":
                    return os.path.realpath(p)
    raise unittest.SkipTest("no 32-bit C library found")


def arranged(work, files, prog):
    """Command that runs prog with files ({path: source, or None for none})
    in place; everything else in their folders stays reachable."""
    folders = {}
    for path, source in files.items():
        folders.setdefault(os.path.realpath(os.path.dirname(path)), {})[os.path.basename(path)] = source
    script = []
    for folder, entries in folders.items():
        keep, farm = work + "/keep" + folder, work + "/farm" + folder
        os.makedirs(keep)
        os.makedirs(farm)
        for e in os.listdir(folder):
            if e not in entries:
                os.symlink(os.path.join(keep, e), os.path.join(farm, e))
        for e, source in entries.items():
            if source:
                shutil.copy(source, os.path.join(farm, e))
        script.append("mount --bind %s %s && mount --bind %s %s && "
                      % (shlex.quote(folder), shlex.quote(keep), shlex.quote(farm), shlex.quote(folder)))
    return ["sh", "-c", "".join(script) + "exec " + shlex.quote(program(prog))]


class RterrorsTest(unittest.TestCase):
    def setUp(self):
        self.prefix = unshare("-m")
        if self.prefix is None:
            self.skipTest("no private mount namespace here")
        self.work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.work)

    def test_each_stop(self):
        lib = os.path.join(TESTBIN, "dll", "demolib.so")  # has GetMinnie and GetMickey
        cases = [
            ("rterrors", {MICKEY: None}, 1, b"Library not found  /usr/lib/mickey32.so"),
            ("rterrors", {MICKEY: lib, LIBC: c_library()}, 2, b"Function not found GetMickey"),
            ("rterrors", {MICKEY: lib, LIBC: lib}, 3, b"Insufficient memory"),
            ("rterrors-nomemory", {MICKEY: lib, LIBC: lib}, 4, b"Array index error  "),
        ]
        for n, (prog, files, status, row) in enumerate(cases):
            with self.subTest(status=status):
                argv = self.prefix + arranged(os.path.join(self.work, str(n)), files, prog)
                with Session(argv[0], *argv[1:]) as s:
                    self.assertEqual(s.wait(), status)
                assert_bytes(s.output, HEADER + row + b"\r\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
