#!/bin/sh
# Runs each benchmark script of the files area with the build folder.
for s in "$(dirname "$0")"/bench_*.sh; do
    [ -f "$s" ] && sh "$s" "$1"
done
