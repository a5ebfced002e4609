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
