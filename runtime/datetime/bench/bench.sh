#!/bin/sh
# Prints figures, judges nothing: the calendar split and join against the C
# library's, and the size of datemarathon.
set -e
build="${1:-build}"
echo "== splittime + jointime against gmtime_r + timegm, 1,000,000 values"
"$build/benchbin/datetime_bench"
printf 'datemarathon        %8d bytes on disk\n' "$(stat -c %s "$build/bin/datemarathon")"
