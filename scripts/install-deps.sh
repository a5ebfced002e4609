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
sh "$(dirname "$0")/i386-binfmt.sh"
