// Whether i386 programs run here through qemu-i386 (registered by the
// set-up) rather than on the kernel itself; a few kernel answers differ.
#pragma once
#include <unistd.h>

inline bool emulated() { return access("/proc/sys/fs/binfmt_misc/tq-i386", F_OK) == 0; }
