"""Runs the process-area test programs the ways a machine can run them: as
the kernel runs i386 programs, and through qemu-i386 where it is installed,
since qemu refuses the designed clone and signal calls and the runtime falls
back there."""
import shutil
import subprocess

from tqterm import TIMEOUT, program

QEMU = shutil.which("qemu-i386")


def ways():
    """(label, argv prefix) for each way to run a program here."""
    return [("kernel", [])] + ([("qemu-i386", [QEMU])] if QEMU else [])


def run(prefix, prog, *args, timeout=TIMEOUT):
    p = subprocess.run(prefix + [program(prog)] + list(args), stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
    return p.returncode, p.stdout


def qemu_trace(prog, *args, timeout=TIMEOUT):
    """qemu's own trace of the guest's calls, as one text."""
    p = subprocess.run([QEMU, "-strace", program(prog)] + list(args), stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
    return p.returncode, p.stderr.decode(errors="replace")
