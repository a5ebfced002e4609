#!/bin/sh
# DIR$ against readdir + stat over 10,000 entries: time per entry and
# system calls per entry; dirfunc's SortLines on 2,000 names; program sizes.
set -e
build="${1:-build}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/d"
/usr/bin/python3 - "$work/d" <<'PY'
import os, sys
for i in range(10000 - 2):
    open(os.path.join(sys.argv[1], "entry%015d" % i), "wb").close()
PY

echo "== DIR\$ against readdir + stat, 10,000 entries (best of 5)"
"$build/benchbin/dir_bench" "$work/d/" 5

# System calls of one listing: the run with a listing less the run without.
calls() {
    if [ -e /proc/sys/fs/binfmt_misc/tq-i386 ]; then
        qemu-i386 -strace "$@" 2>&1 >/dev/null | grep -cE '^[0-9]+ [a-z_0-9]+\('
    else
        strace -f -qq -o "$work/trace" "$@" >/dev/null 2>&1
        grep -cvE '^[0-9]+ +(\+\+\+|---)' "$work/trace"
    fi
}
base=$(calls "$build/benchbin/dir_bench" "$work/d/" 0)
for kind in dir c; do
    n=$(calls "$build/benchbin/dir_bench" "$work/d/" $kind)
    echo "$kind $(( n - base ))"
done | awk '{ printf "%-26s %8.3f calls per entry\n", ($1 == "dir" ? "DIR$" : "readdir + stat in C"), $2 / 10000 }'

echo "== dirfunc's SortLines (selection sort)"
# The program built from dirfunc.bas's own SortLines$: runs with five sorts
# against runs with none, the best of three each.
/usr/bin/python3 - "$build/benchbin/sort_bench" <<'PY'
import subprocess, sys, time
def best(*args):
    times = []
    for _ in range(3):
        t = time.perf_counter()
        subprocess.run([sys.argv[1]] + list(args), check=True, stdout=subprocess.DEVNULL)
        times.append(time.perf_counter() - t)
    return min(times)
print("SortLines, 2000 names     %d us" % ((best("5") - best("0")) / 5 * 1e6))
PY

echo "== files programs, size on disk (bytes)"
for p in statrec dirfunc pathtest; do
    [ -f "$build/bin/$p" ] && printf '%-14s %8d\n' "$p" "$(stat -c %s "$build/bin/$p")"
done
