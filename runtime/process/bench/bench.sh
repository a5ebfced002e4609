#!/bin/sh
# Prints figures, judges nothing. $1 is the build folder.
build="${1:-build}"

echo "== SHELL of /bin/true, waiting: 1000 runs each, best of 3, time per run"
/usr/bin/python3 - "$build/benchbin" <<'PY'
import subprocess, sys, time
b = sys.argv[1]
def best(cmd):
    times = []
    for _ in range(3):
        t = time.perf_counter()
        subprocess.run(cmd, check=True)
        times.append(time.perf_counter() - t)
    return min(times) / 1000
shell = best([b + "/shell_bench", "1000"])
spawn = best([b + "/spawn_bench", "spawn", "1000"])
system = best([b + "/spawn_bench", "system", "1000"])
print("SHELL                 %8.1f us" % (shell * 1e6))
print("posix_spawn+waitpid   %8.1f us" % (spawn * 1e6))
print("system()              %8.1f us" % (system * 1e6))
print("ratio to posix_spawn  %8.2f   (target <= 1.0)" % (shell / spawn))
print("ratio to system()     %8.2f" % (shell / system))
PY
