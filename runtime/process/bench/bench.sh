#!/bin/sh
# Threads, the TIMER object and the exit event: figures only.
set -e
build="${1:-build}"
b="$build/benchbin"

echo "== THREADSTART + THREADWAIT against pthread_create + pthread_join, empty routine"
# The best of three runs each: the machine is shared.
best() { for i in 1 2 3; do "$@"; done | sort -n -k2 | head -1; }
ours=$(best "$b/threadpair_bench")
theirs=$(best "$b/threadpair_bench_pthread")
echo "$ours $theirs" | awk '{ printf "pairs          %8d\nours           %8.1f us\npthread        %8.1f us\nratio          %8.2f\n", $1, $2, $4, $2 / $4 }'
if command -v qemu-i386 >/dev/null; then
    # qemu-i386 refuses the designed clone; the fallback thread is waited for by futex.
    q=$(best qemu-i386 "$b/threadpair_bench")
    echo "$q" | awk '{ printf "ours, qemu-i386%8.1f us\n", $2 }'
fi

echo "== TIMER every 50 ms: lateness of the routine over 40 expiries"
"$b/timerlate_bench" | awk '{ printf "expiries       %8d\nmean late      %8.1f us\nworst late     %8d us\n", $1, $2, $3 }'

echo "== size on disk (bytes, target 16384)"
for p in threadrun timerobj onexit; do
    printf '%-14s %8d\n' "$p" "$(stat -c %s "$build/bin/$p")"
done

# SHELL: figures only.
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

echo "== size on disk (bytes, target 16384)"
for p in shellstmt envedit dateobj cmdline; do
    printf '%-14s %8d\n' "$p" "$(stat -c %s "$build/bin/$p")"
done
