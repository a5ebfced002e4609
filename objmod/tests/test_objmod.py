"""objmod: sections, symbols, relocations and .data read from the object
file; its procedures through the test program objprobe."""
import os
import struct
import subprocess
import unittest

from tqterm import BIN, TESTBIN, Session, assert_bytes

OBJ = os.path.join(BIN, "objmod.o")
ENTRIES = {"_printtext@0", "_printcrlf@0", "_bufinit@8", "_bufassign@12", "_hLEN@0", "_hSTR$@0"}
DATA_SYMBOLS = {
    "n": 0, "lpstring": 4, "j": 8, "k": 12, "L61C": 16, "ObjSub2i": 36, "ObjSub2c$": 40,
    "ObjSub2c$.loc": 40, "ObjSub2c$.len": 48, "L113E": 68, "tqF1": 122, "tqF1.cnt": 122,
    "L172C": 142, "R$ObjFun1": 178,
}
PROCEDURES = [("_ObjSub1@0", "ObjSub1"), ("_ObjSub2@8", "ObjSub2"), ("_ObjFun1@8", "ObjFun1")]


def readelf(*opts):
    return subprocess.run(["readelf", "-W"] + list(opts) + [OBJ], check=True,
                          stdout=subprocess.PIPE, text=True).stdout.splitlines()


def sections():
    """name -> (offset, size, alignment, index)"""
    out = {}
    for line in readelf("-S"):
        if line.lstrip().startswith("[") and "Nr]" not in line:
            number, rest = line.strip()[1:].split("]", 1)
            f = rest.split()
            if f[0] != "NULL":
                out[f[0]] = (int(f[3], 16), int(f[4], 16), int(f[-1]), number.strip())
    return out


def symbols():
    """name -> (value, bind, type, section index or UND)"""
    out = {}
    for line in readelf("-s"):
        f = line.split()
        if len(f) == 8 and f[0].endswith(":") and f[0][:-1].isdigit():
            out[f[7]] = (int(f[1], 16), f[4], f[3], f[6])
    return out


def data_bytes():
    off, size, _, _ = sections()[".data"]
    with open(OBJ, "rb") as f:
        f.seek(off)
        return f.read(size)


class ObjectFileTest(unittest.TestCase):
    def test_sections(self):
        s = sections()
        self.assertEqual(set(s), {".text", ".rel.text", ".data", ".symtab", ".strtab", ".shstrtab"})
        self.assertEqual(s[".text"][2], 16)
        self.assertEqual((s[".data"][1], s[".data"][2]), (192, 16))

    def test_symbols(self):
        syms = symbols()
        data = sections()[".data"][3]
        for name, offset in DATA_SYMBOLS.items():
            with self.subTest(symbol=name):
                value, bind, _, ndx = syms[name]
                self.assertEqual((value, bind), (offset, "LOCAL"))
                self.assertEqual(ndx, data)
        for decorated, plain in PROCEDURES:
            with self.subTest(symbol=plain):
                self.assertEqual(syms[decorated][1:3], ("GLOBAL", "FUNC"))
                self.assertEqual(syms[decorated], syms[plain])
        for name in ENTRIES:
            self.assertEqual(syms[name][1:], ("GLOBAL", "NOTYPE", "UND"), name)
        undefined = {n for n, v in syms.items() if v[3] == "UND" and n}
        self.assertEqual(undefined, ENTRIES)

    def test_relocations_and_data(self):
        off, _, _, _ = sections()[".text"]
        with open(OBJ, "rb") as f:
            code = f.read()[off:]
        calls = set()
        for line in readelf("-r"):
            f = line.split()
            if len(f) < 5 or not f[2].startswith("R_386"):
                continue
            where, kind, target = int(f[0], 16), f[2], f[4]
            if kind == "R_386_PC32":
                calls.add(target)
            else:
                # Data references: absolute, each to the start of a variable.
                self.assertEqual(kind, "R_386_32", line)
                base = 0 if target == ".data" else DATA_SYMBOLS[target]
                addend, = struct.unpack_from("<I", code, where)
                self.assertIn(base + addend, DATA_SYMBOLS.values(), line)
        self.assertEqual(calls, ENTRIES)

        expected = bytearray(192)
        for offset, text in ((16, b"Hello From ObjSub1!"),
                             (68, b"Hello From ObjSub2!  Using arguments to do something:"),
                             (142, b"objmod.obj ObjFun1 says the sum is ")):
            expected[offset:offset + len(text)] = text
        self.assertEqual(data_bytes(), bytes(expected))


HEADING = b"Hello From ObjSub2!  Using arguments to do something:\r\n"


class BasicModuleTest(unittest.TestCase):
    """The module tarnquil --module builds from objmod.bas: the same exported
    names at one address each, and the runtime reached only through the six
    entry points."""

    def test_exports_and_imports(self):
        path = os.path.join(TESTBIN, "objmod-bas.o")
        out = subprocess.run(["readelf", "-W", "-h", "-s", path], check=True, stdout=subprocess.PIPE, text=True).stdout
        self.assertIn("ELF32", out)
        self.assertIn("REL (Relocatable file)", out)
        syms = {}
        for line in out.splitlines():
            f = line.split()
            if len(f) == 8 and f[0].endswith(":") and f[0][:-1].isdigit():
                syms[f[7]] = (int(f[1], 16), f[4], f[6])
        for decorated, plain in PROCEDURES:
            self.assertEqual(syms[decorated][1:], ("GLOBAL", syms[plain][2]))
            self.assertEqual(syms[decorated][0], syms[plain][0])
            self.assertEqual(syms[plain][1], "GLOBAL")
        undefined = {n for n, (_, bind, ndx) in syms.items() if ndx == "UND" and n}
        self.assertEqual(undefined, ENTRIES)


class ProceduresTest(unittest.TestCase):
    def test_edge_cases_and_calling_convention(self):
        sum_is = b"objmod.obj ObjFun1 says the sum is "
        expected = (
            HEADING * 3                                  # n = 0, -3, the lowest integer
            + HEADING + b"\r\n" * 3                      # an empty text, three times
            + HEADING + b"again\r\n" * 2
            + sum_is + b"-2147483648\r\nr=-2147483648\r\n"  # out of range: integer indefinite
            + sum_is + b"3\r\nr=3\r\n"                   # each call its own sum
            + sum_is + b"-4\r\nr=-4\r\n"
            + sum_is + b"9\r\nesp 0 kept 1\r\n"         # ObjFun1 removes its 8 bytes
            + HEADING + b"x\r\nesp 0 kept 1\r\n"         # ObjSub2 likewise
            + b"Hello From ObjSub1!\r\n\r\nesp -8 kept 1\r\n")  # ObjSub1 takes none
        with Session("objprobe") as s:
            self.assertEqual(s.wait(), 0)
        assert_bytes(s.output, expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
