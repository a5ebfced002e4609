#!/bin/sh
# Makes sure i386 programs run here: natively, or through qemu-i386 where the
# kernel has no 32-bit support. Usage: i386-binfmt.sh [binfmt_misc folder]
set -e

binfmt=${1:-/proc/sys/fs/binfmt_misc}
entry=$binfmt/tq-i386
qemu=/usr/bin/qemu-i386
# P keeps argv[0]; F opens the interpreter once, at registration. Not O (nor
# C, which implies it): with O the kernel hands qemu the program as an open
# descriptor, which becomes standard input when the program starts with 0
# closed, and the program then reads its own image as keys.
flags=PF

# Registers the entry, first removing one that differs from it (an earlier
# set-up's flags, a disabled entry or another interpreter).
register() {
    if [ -e "$entry" ]; then
        have=$(grep -E '^(enabled|disabled|interpreter |flags: )' "$entry" || true)
        [ "$have" = "$(printf 'enabled\ninterpreter %s\nflags: %s' "$qemu" "$flags")" ] && return 0
        echo -1 > "$entry"
    fi
    printf '%s' ":tq-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:$qemu:$flags" > "$binfmt/register"
}

probe=$(mktemp)
trap 'rm -f "$probe"' EXIT
printf '\177ELF\001\001\001\000\000\000\000\000\000\000\000\000\002\000\003\000\001\000\000\000\124\200\004\010\064\000\000\000\000\000\000\000\000\000\000\000\064\000\040\000\001\000\000\000\000\000\000\000\001\000\000\000\000\000\000\000\000\200\004\010\000\200\004\010\133\000\000\000\133\000\000\000\005\000\000\000\000\020\000\000\061\333\061\300\100\315\200' > "$probe"
chmod +x "$probe"
if ! "$probe" 2>/dev/null; then
    [ -e "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
    register
    "$probe" || { echo "i386 programs cannot run on this machine" >&2; exit 1; }
    echo "i386 programs run through qemu-i386 (the kernel has no 32-bit support)"
elif [ -e "$entry" ]; then
    register
fi
