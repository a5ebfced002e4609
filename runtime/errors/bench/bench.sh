#!/bin/sh
# Prints figures, judges nothing: 10,000,000 calls of one library routine
# through a declared routine's entry point and directly from C, in process
# CPU time; the best of nine runs of each, taken in turns.
set -e
build="${1:-build}"
bin="$build/benchbin"
lib="$(cd "$bin" && pwd)/dllbenchlib.so"
ours=999999999
theirs=999999999
for run in 1 2 3 4 5 6 7 8 9; do
    t=$("$bin/dllbench" "$lib" | cut -d' ' -f1); [ "$t" -lt "$ours" ] && ours=$t
    t=$("$bin/dllbench_c" | cut -d' ' -f1); [ "$t" -lt "$theirs" ] && theirs=$t
done
echo "== declared routine against a direct call from C: 10,000,000 calls"
awk -v a="$ours" -v b="$theirs" 'BEGIN {
    printf "DECLARE call   %8.2f ns\nC direct call  %8.2f ns\nratio          %8.2f\n", a / 1e4, b / 1e4, a / b }'
