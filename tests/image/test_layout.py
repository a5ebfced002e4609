"""The program image: initialised data opens with the embedded resources,
then the App record."""
import os
import re
import struct
import unittest

from tqterm import BIN

# Runtime block: current temporary, four work strings and the ring of
# eight (28 bytes each), the two current-FILE pointers, all zero, then the
# text constants.
BLOCK_ZEROS = 4 + 4 * 28 + 8 * 28 + 2 * 4
CONSTANTS = b"\r\n\0\0,\0 \0\t\0\"\0"

PROGRAMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "programs")
RESOURCES = re.compile(r"\bRESOURCES\s+((?:\w+=[^\s)]+\s*)+)")
IMAGE_NAME = re.compile(r"\bIMAGE_NAME\s+([^\s)]+)")
META_RESOURCE = re.compile(rb'^[ \t]*\$RESOURCE[ \t]+\w+[ \t]+AS[ \t]+"([^"]*)"', re.I | re.M)


def sections(path):
    with open(path, "rb") as f:
        elf = f.read()
    assert elf[:5] == b"\x7fELF\x01", "not a 32-bit ELF"
    shoff, = struct.unpack_from("<I", elf, 0x20)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", elf, 0x2E)
    heads = [struct.unpack_from("<IIIIII", elf, shoff + i * shentsize) for i in range(shnum)]
    names = heads[shstrndx][4]
    out = {}
    for name, _type, _flags, addr, off, size in heads:
        n = elf[names + name:elf.index(b"\0", names + name)].decode()
        out[n] = (addr, elf[off:off + size])
    return out


def programs():
    # Data files put beside the programs have an extension; programs do not.
    return sorted(p for p in os.listdir(BIN) if "." not in p)


def resources(name):
    """The bytes a program embeds: the files its source's $RESOURCE lines or
    its folder's build name, in order."""
    folder = os.path.join(PROGRAMS, name)
    source = os.path.join(folder, name + ".bas")
    if os.path.exists(source):
        with open(source, "rb") as f:
            files = META_RESOURCE.findall(f.read())
        out = b""
        for file in files:
            with open(os.path.join(folder, file.decode()), "rb") as f:
                out += f.read()
        return out
    build = os.path.join(folder, "CMakeLists.txt")
    if not os.path.exists(build):
        return b""
    with open(build) as f:
        m = RESOURCES.search(f.read())
    out = b""
    for pair in m.group(1).split() if m else []:
        with open(os.path.join(folder, pair.split("=", 1)[1]), "rb") as f:
            out += f.read()
    return out


def image_name(name):
    """The name a program's image records: its folder's IMAGE_NAME, or its own."""
    build = os.path.join(PROGRAMS, name, "CMakeLists.txt")
    if os.path.exists(build):
        with open(build) as f:
            m = IMAGE_NAME.search(f.read())
        if m:
            return m.group(1)
    return name


class LayoutTest(unittest.TestCase):
    def test_data_opens_with_the_app_record(self):
        serials = set()
        for name in programs():
            with self.subTest(program=name):
                addr, data = sections(os.path.join(BIN, name))[".data"]
                res = resources(name)
                self.assertEqual(data[:len(res)], res)
                m = re.compile(rb"Tarnquil(\d{3,4})\0" + re.escape(image_name(name).encode()) + rb"\0").match(data, len(res))
                self.assertIsNotNone(m, data[:40])
                serials.add(m.group(1))
                block = (addr + m.end() + 3) // 4 * 4 - addr
                self.assertEqual(data[m.end():block], b"\0" * (block - m.end()))
                self.assertEqual(data[block:block + BLOCK_ZEROS], b"\0" * BLOCK_ZEROS)
                consts = block + BLOCK_ZEROS
                self.assertEqual(data[consts:consts + len(CONSTANTS)], CONSTANTS)
                ico = data.find(b"AppIco\0", consts)
                self.assertGreater(ico, consts)
                self.assertEqual(data[ico:ico + 16], b"AppIco" + b"\0" * 10)
        self.assertEqual(len(serials), len(programs()), "every program has its own serial")

    def test_dirfunc_records_the_name_it_was_compiled_under(self):
        _, data = sections(os.path.join(BIN, "dirfunc"))[".data"]
        self.assertRegex(data[:24], rb"^Tarnquil\d{3,4}\0\./dirfunc\0")


if __name__ == "__main__":
    unittest.main(verbosity=2)
