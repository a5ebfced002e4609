"""app.path as the kernel hands argv[0] over: ./prog, an absolute path and a
bare name found through PATH; chdir app.path then lands beside the program."""
import os
import subprocess
import unittest

from tqterm import TIMEOUT, program


class AppPathTest(unittest.TestCase):
    def test_forms_of_argv0(self):
        prog = program("pathprobe")
        folder = os.path.dirname(prog)
        cases = [
            # (argv[0], working directory, app.path, CurDir$ after chdir)
            ("./pathprobe", folder, "./", folder),
            (prog, "/", folder + "/", folder),
            ("pathprobe", "/", "", "/"),
        ]
        for argv0, cwd, path, cwd_after in cases:
            with self.subTest(argv0=argv0):
                env = dict(os.environ, PATH=folder)
                out = subprocess.run([argv0], cwd=cwd, env=env, stdout=subprocess.PIPE,
                                     timeout=TIMEOUT, check=True).stdout
                self.assertEqual(out, ("%s\r\n%s\r\n" % (path, cwd_after)).encode())


if __name__ == "__main__":
    unittest.main(verbosity=2)
