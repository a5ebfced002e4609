// .IsConnected and .IsReadable: a pending exceptional condition first, then
// the write or read test. Handles outside the 256-bit set get -1 and no
// system call, so nothing is written beyond it.
#include "core/heap.h"
#include "socket.h"

static void readyonly(int32_t h, int32_t secs) {
    memfill(readyset, 32, 0);
    readyset[h >> 5] = 1u << (h & 31);
    readytime[0] = secs;
    readytime[1] = 0;
}

static int32_t sockready(int32_t h, int32_t secs, bool write) {
    if ((uint32_t)h > 255) return -1;
    readyonly(h, 0);
    if (sys_newselect(h + 1, nullptr, nullptr, readyset, readytime) != 0) return -1;
    readyonly(h, secs);
    return sys_newselect(h + 1, write ? nullptr : readyset, write ? readyset : nullptr, nullptr,
                         readytime);
}

int32_t SOCKET::IsConnected(int32_t h, int32_t secs) { return sockready(h, secs, true); }

int32_t SOCKET::IsReadable(int32_t h) { return sockready(h, 0, false); }
