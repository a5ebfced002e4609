"""Helpers of the compiler's tests: build a source with tarnquil, run it."""
import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
COMPILER = os.environ.get("TQ_COMPILER", os.path.join(ROOT, "build", "tarnquil"))
TIMEOUT = 60


class Workdir:
    """A temporary folder for sources and the programs built from them."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="tq-compiler-")

    def close(self):
        shutil.rmtree(self.path, ignore_errors=True)

    def write(self, name, text):
        path = os.path.join(self.path, name)
        with open(path, "wb") as f:
            f.write(text if isinstance(text, bytes) else text.encode())
        return path


def tarnquil(*args, cwd=None, timeout=TIMEOUT):
    """Runs the compiler: (status, stdout, stderr)."""
    p = subprocess.run([COMPILER, *args], cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
    return p.returncode, p.stdout, p.stderr


def run(path, *args, stdin=b"", env=None, cwd=None, timeout=TIMEOUT):
    """Runs a built program without a terminal: (status, output)."""
    p = subprocess.run([path, *args], input=stdin, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                       env=env, cwd=cwd, timeout=timeout)
    return p.returncode, p.stdout
