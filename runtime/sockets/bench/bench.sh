#!/bin/sh
# Prints figures, judges nothing: loopback round trips with SOCKET Send/Recv
# against C send/recv, and the size of sockpair.
build="${1:-build}"

echo "== sockets: 10000 request/reply round trips over loopback, best of 7, processor time"
# A network namespace of its own where allowed, away from other traffic.
if command -v ip >/dev/null && unshare -n true 2>/dev/null; then
    unshare -n sh -c 'ip link set lo up && exec "$0"' "$build/benchbin/sockbench"
else
    "$build/benchbin/sockbench"
fi

printf '== sockpair size on disk %8d bytes  (target <= 16384)\n' "$(stat -c %s "$build/bin/sockpair")"
