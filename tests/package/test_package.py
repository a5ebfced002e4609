"""The installed runtime: projects of their own find it with find_package and
build programs with tarnquil_add_program, wherever the installed tree ends
up; cpack packs the same files for Debian."""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from tqterm import BIN, TESTBIN, Session, assert_bytes

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "image"))
from test_layout import sections  # noqa: E402

BUILD = os.environ["TQ_BUILD"]
CMAKE = os.environ.get("TQ_CMAKE", "cmake")
CPACK = os.environ.get("TQ_CPACK", "cpack")
GENERATOR = os.environ.get("TQ_GENERATOR", "Ninja")
EXAMPLE = os.path.join(ROOT, "examples", "hello")
DOC = "share/doc/tarnquil-dev"

CLS = b"\x1b[1;1H\x1b[2J"
PROMPT = b"Press a key to continue..."


def run(*cmd, cwd=None):
    p = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    if p.returncode:
        raise AssertionError("%s failed (%d):\n%s" % (" ".join(cmd), p.returncode, p.stdout.decode()[-3000:]))
    return p.stdout.decode()


def files_under(top):
    return {os.path.relpath(os.path.join(d, f), top) for d, _, fs in os.walk(top) for f in fs}


def installed_headers():
    runtime = os.path.join(ROOT, "runtime")
    return {"include/tarnquil/" + os.path.relpath(h, runtime)
            for h in glob.glob(os.path.join(runtime, "*", "*.h"))} | {"include/tarnquil/tarnquil.h"}


def read(path):
    with open(path, "rb") as f:
        return f.read()


class InstalledRuntimeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="tq-install-")
        staged = os.path.join(cls.tmp, "staged")
        run(CMAKE, "--install", BUILD, "--prefix", staged)
        # Used from elsewhere than where it was installed, as a package is.
        cls.prefix = os.path.join(cls.tmp, "moved", "prefix")
        os.renames(staged, cls.prefix)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def build(self, source, name, *defines):
        out = os.path.join(self.tmp, "build-" + os.path.basename(source))
        run(CMAKE, "-S", source, "-B", out, "-G", GENERATOR, "-DCMAKE_PREFIX_PATH=" + self.prefix, *defines)
        run(CMAKE, "--build", out)
        return os.path.join(out, name)

    def test_installed_files(self):
        files = files_under(self.prefix)
        self.assertEqual({f for f in files if f.startswith("include/")}, installed_headers())
        self.assertLessEqual({"bin/tarnquil", "lib/tarnquil/libtarnquil.a", "lib/tarnquil/start.o", "lib/tarnquil/program.ld",
                              "lib/tarnquil/libdl.so.2", "lib/cmake/Tarnquil/TarnquilConfig.cmake",
                              "lib/cmake/Tarnquil/TarnquilConfigVersion.cmake"}, files)
        # The loader stub stays off the loader's search path.
        self.assertEqual([f for f in files if f.endswith(".so.2")], ["lib/tarnquil/libdl.so.2"])
        for f in files:
            if f.startswith("lib/cmake/"):
                text = read(os.path.join(self.prefix, f))
                self.assertNotIn(ROOT.encode(), text, f)
                self.assertNotIn(os.path.abspath(BUILD).encode(), text, f)

    def check_hello(self, prog):
        with Session(prog) as s:
            s.expect(PROMPT)
            s.send(b" ")
            self.assertEqual(s.wait(), 0)
        note = read(os.path.join(EXAMPLE, "note.txt"))
        assert_bytes(s.output, CLS + b"\x1b[1;37;44mHello from Tarnquil\x1b[0;37;40m\r\n"
                     + b"Hello, world!\r\n" + note + PROMPT + b"\r\n")
        self.assertEqual(s.termios_after, s.termios_before)
        _, data = sections(prog)[".data"]
        self.assertEqual(data[:len(note)], note)
        self.assertRegex(data[len(note):len(note) + 40], rb"^Tarnquil\d{4}\0hello\0")

    def test_example_builds_and_runs(self):
        # The copies the package ships, as a user would take them: the
        # program in BASIC, and the same program in C++.
        examples = os.path.join(self.prefix, DOC, "examples")
        self.assertEqual(files_under(examples), files_under(os.path.dirname(EXAMPLE)))
        for name in ("hello", "hello-cpp"):
            with self.subTest(example=name):
                self.check_hello(self.build(os.path.join(examples, name), "hello"))

    def test_installed_compiler_builds_the_example(self):
        # Outside the tree and without CMake: the command alone.
        folder = os.path.join(self.tmp, "by-hand")
        shutil.copytree(EXAMPLE, folder)
        tarnquil = os.path.join(self.prefix, "bin", "tarnquil")
        run(tarnquil, "hello.bas", cwd=folder)
        self.check_hello(os.path.join(folder, "hello"))
        self.assertRegex(run(tarnquil, "--version"), r"^tarnquil \d+\.\d+\.\d+\n$")

    def test_user_tool_example(self):
        # linecount, built with CMake and by hand with the installed compiler.
        examples = os.path.join(self.prefix, DOC, "examples")
        folder = os.path.join(self.tmp, "linecount-by-hand")
        shutil.copytree(os.path.join(examples, "linecount"), folder)
        run(os.path.join(self.prefix, "bin", "tarnquil"), "linecount.bas", cwd=folder)
        with open(os.path.join(folder, "a.txt"), "wb") as f:
            f.write(b"one\ntwo words\nlast line without end")
        with open(os.path.join(folder, "empty.txt"), "wb") as f:
            pass
        expected = (b"   lines    bytes  longest   file\r\n"
                    b"       3       35       21   a.txt\r\n"
                    b"       0        0        0   empty.txt\r\n"
                    b"missing.txt: not a file\r\n"
                    b"       3       35       21   total\r\n")
        for prog in (os.path.join(folder, "linecount"), self.build(os.path.join(examples, "linecount"), "linecount")):
            with self.subTest(program=prog):
                p = subprocess.run([prog, "a.txt", "empty.txt", "missing.txt"], cwd=folder,
                                   stdout=subprocess.PIPE, timeout=60)
                self.assertEqual((p.returncode, p.stdout), (1, expected))
                p = subprocess.run([prog], cwd=folder, stdout=subprocess.PIPE, timeout=60)
                self.assertEqual((p.returncode, p.stdout), (2, b"usage: linecount FILE...\r\n"))

    def test_dynamic_program_with_a_module(self):
        prog = self.build(os.path.join(HERE, "linked"), "linked", "-DMODULE=" + os.path.join(BIN, "objmod.o"))
        first, second = (read(os.path.join(HERE, "linked", f)) for f in ("first.txt", "second.txt"))
        folder = os.path.dirname(prog)
        shutil.copy(os.path.join(TESTBIN, "dll", "demolib.so"), folder)
        with Session(prog, cwd=folder) as s:
            self.assertEqual(s.wait(), 0)
        assert_bytes(s.output, b"Hello from the test library\r\nHello From ObjSub1!\r\n\r\n"
                     + first + b"\r\n" + second + b"\r\n")
        secs = sections(prog)
        self.assertEqual(secs[".interp"][1], b"/lib/ld-linux.so.2\0")
        # Resources in the order RESOURCES gives them, then the signature.
        data = secs[".data"][1]
        self.assertEqual(data[:len(second + first)], second + first)
        self.assertRegex(data[len(second + first):][:40], rb"^Tarnquil\d{4}\0linked\0")

    def user_project(self, name, program, options=""):
        """A project of a user's: one program, name.cpp, built by
        tarnquil_add_program with the options given; its folder."""
        project = os.path.join(self.tmp, name)
        os.makedirs(project)
        with open(os.path.join(project, "CMakeLists.txt"), "w") as f:
            f.write("cmake_minimum_required(VERSION 3.20)\nproject(%s CXX)\n"
                    "find_package(Tarnquil REQUIRED)\n"
                    "tarnquil_add_program(%s SOURCES %s.cpp%s)\n" % (name, name, name, options))
        with open(os.path.join(project, name + ".cpp"), "w") as f:
            f.write("#include <tarnquil/tarnquil.h>\n" + program)
        return project

    def test_resource_declarations_that_fail(self):
        project = self.user_project("bad", "RESOURCE(note);\nstatic Descriptor d;\n"
                                           "int main() { curfile = &d; EXTRACTRES(note); return 0; }\n",
                                    " RESOURCES ${RES}")
        open(os.path.join(project, "note.txt"), "w").close()
        build = os.path.join(project, "build")
        cases = [
            ("note.txt", "is not name=file"),
            ("1st=note.txt", "is not name=file"),
            ("note=missing.txt", "no file"),
            ("note=note.txt;note=note.txt", "declared twice"),
        ]
        for res, message in cases:
            with self.subTest(res):
                p = subprocess.run([CMAKE, "-S", project, "-B", build, "-G", GENERATOR,
                                    "-DCMAKE_PREFIX_PATH=" + self.prefix, "-DRES=" + res],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
                self.assertNotEqual(p.returncode, 0)
                self.assertIn(message, re.sub(r"\s+", " ", p.stdout.decode()))
        # A resource the program declares but the build does not embed.
        run(CMAKE, "-S", project, "-B", build, "-DRES=")
        p = subprocess.run([CMAKE, "--build", build], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        self.assertNotEqual(p.returncode, 0)
        self.assertIn("undefined reference to `tqres_note", p.stdout.decode())

    def test_users_program_keeps_its_own_warnings_and_takes_arguments(self):
        # An unused parameter draws a warning only under the project's own
        # -Wextra; main(argc, argv) and PRINT of a C string as in C.
        project = self.user_project("echo", "int main(int argc, char** argv) { PRINT(argv[1]); return 0; }\n")
        build = os.path.join(project, "build")
        run(CMAKE, "-S", project, "-B", build, "-G", GENERATOR, "-DCMAKE_PREFIX_PATH=" + self.prefix)
        self.assertNotIn("warning", run(CMAKE, "--build", build))
        p = subprocess.run([os.path.join(build, "echo"), "said"], stdout=subprocess.PIPE, timeout=10)
        self.assertEqual((p.returncode, p.stdout), (0, b"said\r\n"))

    def test_static_constructor_fails_the_link(self):
        # Start-up runs no constructors: the link says so rather than drop one.
        project = self.user_project("ctor", "struct Greeting { Greeting() { PRINT(\"hello\"); } } greeting;\n"
                                            "int main() { return 0; }\n")
        build = os.path.join(project, "build")
        run(CMAKE, "-S", project, "-B", build, "-G", GENERATOR, "-DCMAKE_PREFIX_PATH=" + self.prefix)
        p = subprocess.run([CMAKE, "--build", build], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        self.assertNotEqual(p.returncode, 0)
        self.assertIn("static constructors would never run", p.stdout.decode())


class DebianPackageTest(unittest.TestCase):
    def test_package_holds_the_installed_files(self):
        tmp = tempfile.mkdtemp(prefix="tq-deb-")
        self.addCleanup(shutil.rmtree, tmp)
        run(CPACK, "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", tmp)
        debs = glob.glob(os.path.join(tmp, "*.deb"))
        self.assertEqual(len(debs), 1, debs)
        self.assertEqual(run("dpkg-deb", "-f", debs[0], "Package").strip(), "tarnquil-dev")
        listed = set()
        for line in run("dpkg-deb", "-c", debs[0]).splitlines():
            path = line.split()[-1]
            if not path.endswith("/"):
                self.assertTrue(path.startswith("./usr/"), path)
                listed.add(path[len("./usr/"):])
        prefix = os.path.join(tmp, "prefix")
        run(CMAKE, "--install", BUILD, "--prefix", prefix)
        self.assertEqual(listed, files_under(prefix))
        self.assertLessEqual(installed_headers(), listed)
        # What Debian expects beside the files: the copyright, a README (with
        # its picture) and the example.
        self.assertLessEqual({DOC + "/copyright", DOC + "/README.md", DOC + "/docs/colorstmt.svg",
                              DOC + "/examples/hello/CMakeLists.txt", DOC + "/editors/tarnquil.tmLanguage.json"}, listed)
        self.assertEqual(read(os.path.join(prefix, DOC, "README.md")), read(os.path.join(ROOT, "README.md")))


if __name__ == "__main__":
    unittest.main(verbosity=2)
