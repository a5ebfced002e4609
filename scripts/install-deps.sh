#!/bin/sh
# Installs what building and testing need, only what is missing, and makes
# sure i386 programs can run here.
set -e

need=""
for pkg in cmake ninja-build g++-multilib googletest strace python3 qemu-user tmux valgrind; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || need="$need $pkg"
done
if [ -n "$need" ]; then
    echo "installing:$need"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need >/dev/null
fi

# Some kernels of this machine kind run 64-bit programs only. There the
# kernel hands i386 executables to qemu's user-mode emulator instead.
probe=$(mktemp)
printf '\177ELF\001\001\001\000\000\000\000\000\000\000\000\000\002\000\003\000\001\000\000\000\124\200\004\010\064\000\000\000\000\000\000\000\000\000\000\000\064\000\040\000\001\000\000\000\000\000\000\000\001\000\000\000\000\000\000\000\000\200\004\010\000\200\004\010\133\000\000\000\133\000\000\000\005\000\000\000\000\020\000\000\061\333\061\300\100\315\200' > "$probe"
chmod +x "$probe"
if ! "$probe" 2>/dev/null; then
    binfmt=/proc/sys/fs/binfmt_misc
    [ -e "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
    if [ ! -e "$binfmt/tq-i386" ]; then
        printf '%s' ':tq-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386:POCF' > "$binfmt/register"
    fi
    "$probe" || { echo "i386 programs cannot run on this machine" >&2; rm -f "$probe"; exit 1; }
    echo "i386 programs run through qemu-i386 (the kernel has no 32-bit support)"
fi
rm -f "$probe"
