#!/bin/sh
# Runs a demo program and tells its exit status. Without a terminal on
# standard input a waiting program could never get its key: it is run in a
# private pseudo-terminal then, which answers and ends it.
prog="$1"
if [ -t 0 ] && [ -t 1 ]; then
    "$prog"
    echo "$(basename "$prog") exited with status $?"
else
    /usr/bin/python3 "$(dirname "$0")/../tests/harness/demo.py" "$prog"
fi
