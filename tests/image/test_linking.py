"""Only the programs that declare shared-library routines are dynamic, and
they import exactly dlopen, dlsym and dlclose from libdl.so.2."""
import os
import subprocess
import unittest

from tqterm import BIN

DYNAMIC = {"dllcall", "rterrors"}
IMPORTS = {"dlopen@GLIBC_2.1", "dlsym@GLIBC_2.0", "dlclose@GLIBC_2.0"}


def readelf(opt, path):
    return subprocess.run(["readelf", "-W", opt, path], check=True,
                          stdout=subprocess.PIPE, text=True).stdout


class LinkingTest(unittest.TestCase):
    def test_dynamic_programs(self):
        for name in sorted(DYNAMIC):
            with self.subTest(program=name):
                path = os.path.join(BIN, name)
                self.assertIn("[Requesting program interpreter: /lib/ld-linux.so.2]", readelf("-l", path))
                dynamic = readelf("-d", path)
                needed = [l.split("[")[1].rstrip("]") for l in dynamic.splitlines() if "(NEEDED)" in l]
                self.assertEqual(needed, ["libdl.so.2"])
                self.assertNotIn("PATH)", dynamic)  # no RPATH or RUNPATH
                symbols = set()
                for line in readelf("--dyn-syms", path).splitlines():
                    f = line.split()
                    if len(f) >= 8 and f[0][:-1].isdigit():
                        symbols.add((f[6], f[7]))
                self.assertEqual(symbols, {("UND", s) for s in IMPORTS})

    def test_every_other_program_static(self):
        for name in sorted(os.listdir(BIN)):
            path = os.path.join(BIN, name)
            with open(path, "rb") as f:
                elf = f.read(4) == b"\x7fELF"
            # Data files lie beside the programs that read them.
            if name in DYNAMIC or name.endswith(".o") or not elf:
                continue
            with self.subTest(program=name):
                headers = readelf("-l", path)
                self.assertNotIn("INTERP", headers)
                self.assertNotIn("DYNAMIC", headers)


if __name__ == "__main__":
    unittest.main(verbosity=2)
