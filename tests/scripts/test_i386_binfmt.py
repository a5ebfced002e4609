"""The emulator registration, against a stand-in for the binfmt_misc folder:
an entry that differs from what the script registers is removed and
registered again with the flags P and F; a matching one is left alone."""
import os
import re
import subprocess
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "i386-binfmt.sh")


def entry(flags, state="enabled", interpreter="/usr/bin/qemu-i386"):
    """An entry as the kernel shows it."""
    return ("%s\ninterpreter %s\nflags: %s\noffset 0\nmagic 7f454c4601010100000000000000000002000300\n"
            "mask fffffffffffefe00fffffffffffffffffeffffff\n" % (state, interpreter, flags))


def decode(field):
    """Bytes of a magic or mask field, whose \\xHH escapes the kernel decodes."""
    return bytes(int(h, 16) if h else ord(c) for h, c in re.findall(r"\\x([0-9a-f]{2})|(.)", field))


class RegistrationTest(unittest.TestCase):
    def run_script(self, existing):
        """What the script leaves in the entry and the register file."""
        with tempfile.TemporaryDirectory() as d:
            for name, text in (("register", ""), ("tq-i386", existing)):
                if text is not None:
                    with open(os.path.join(d, name), "w") as f:
                        f.write(text)
            subprocess.run(["sh", SCRIPT, d], check=True, timeout=30, stdout=subprocess.DEVNULL)
            left = {}
            for name in ("register", "tq-i386"):
                p = os.path.join(d, name)
                left[name] = open(p).read() if os.path.exists(p) else None
            return left

    def test_entries_that_differ_are_registered_again(self):
        for existing in (entry("POCF"), entry("OCF"), entry(""), entry("PF", state="disabled"),
                         entry("PF", interpreter="/usr/local/bin/qemu-i386")):
            with self.subTest(existing.splitlines()[:3]):
                left = self.run_script(existing)
                self.assertEqual(left["tq-i386"], "-1\n")  # the kernel removes the entry
                fields = left["register"].split(":")
                self.assertEqual(fields[:4], ["", "tq-i386", "M", ""])  # name, by magic, offset 0
                self.assertEqual(fields[6:], ["/usr/bin/qemu-i386", "PF"])
                magic, mask = decode(fields[4]), decode(fields[5])
                self.assertEqual(len(magic), 20)
                self.assertEqual(len(mask), 20)
                # An i386 ELF executable: 32-bit, machine 3,
                # and the mask keeps those bytes whole.
                self.assertEqual(magic[:5], b"\x7fELF\x01")
                self.assertEqual(magic[18:20], b"\x03\x00")
                for i in (0, 1, 2, 3, 4, 18, 19):
                    self.assertEqual(mask[i], 0xFF, i)

    def test_a_matching_entry_or_none_is_left_alone(self):
        # Without an entry nothing is registered, for i386 programs already
        # run here: natively, or through the machine's own registration.
        for existing in (entry("PF"), None):
            with self.subTest(existing):
                left = self.run_script(existing)
                self.assertEqual(left, {"register": "", "tq-i386": existing})


if __name__ == "__main__":
    unittest.main(verbosity=2)
