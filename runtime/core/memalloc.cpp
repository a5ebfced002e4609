// memalloc: first fit over the bitmap, growing the mapping in place.
#include "errors/rterror.h"
#include "heap.h"
#include "heapbits.h"
#include "syscall.h"

namespace {

// Sanitizer builds of the tests move it: their shadow memory sits there.
#ifndef TQ_HEAP_HINT
#define TQ_HEAP_HINT 0x20000000
#endif
const uint32_t firsthint = TQ_HEAP_HINT;
const uint32_t hintstep = 0x2000000;
const uint32_t hintlimit = 0x80000000;

void heapcreate() {
    // The bitmap, then one page of data to begin with.
    int32_t first = heapbitmap + 4096;
    heapblock[0] = (int32_t)firsthint;
    heapblock[1] = first;
    int32_t r;
    // An address with the top bit set is refused like an error code.
    while ((r = sys_mmap(heapblock)) < 0) {
        uint32_t next = (uint32_t)heapblock[0] + hintstep;
        if (next >= hintlimit) {
            heapblock[0] = 0;
            rterror(ERR_MEMORY);
        }
        heapblock[0] = (int32_t)next;
    }
    heapblock[0] = r;
    heapdata = heapbase() + heapbitmap;
    heapend = heapbase() + first;
    heaphint = (uint32_t*)heapbase();
    memfill(heapbase(), first, 0);
}

// Growth never moves the heap: every block keeps its address. The missing
// pages are asked for right at the mapping's end first (a new mapping
// there costs the same at any size, where an emulator may take time in
// proportion to the bytes an mremap adds); where that address is taken,
// mremap without leave to move stretches the mapping, and anything else is
// a failure.
void heapgrow(char* blockend) {
    uint32_t base = (uint32_t)(uintptr_t)heapbase();
    uint32_t oldlen = (uint32_t)(heapend - heapbase());
    uint32_t newlen = (((uint32_t)(uintptr_t)blockend + 4096) & ~4095u) - base;
    int32_t more[6] = {(int32_t)(base + oldlen), (int32_t)(newlen - oldlen), 7, 0x22, 0, 0};
    int32_t r = sys_mmap(more);
    if (r != more[0]) {
        if (!syserr(r)) syscall2(SYS_munmap, r, more[1]);
        if (syserr(sys_mremap(heapbase(), oldlen, newlen, 0))) rterror(ERR_MEMORY);
    }
    heapend = heapbase() + newlen;
}

inline void nextbit(uint32_t*& w, int32_t& bit) {
    if (++bit == 32) {
        bit = 0;
        ++w;
    }
}

}  // namespace

Block memalloc(int32_t bytes) {
    if (heapblock[0] == 0) heapcreate();
    int32_t n = bytes / 256 + (bytes % 256 != 0);
    if (n < 1) n = 1;

    uint32_t* const end = (uint32_t*)heapdata;
    uint32_t* w = heaphint;
    while (w < end && *w == 0xFFFFFFFFu) ++w;
    heaphint = w;
    int32_t bit = 0;
    uint32_t* runword;
    int32_t runbit;
    for (;;) {
        for (;;) {
            if (bit == 0)
                while (w < end && *w == 0xFFFFFFFFu) ++w;
            if (w >= end) rterror(ERR_MEMORY);
            if (!(*w >> bit & 1)) break;
            nextbit(w, bit);
        }
        runword = w;
        runbit = bit;
        int32_t count = 1;
        while (count < n) {
            nextbit(w, bit);
            if (w >= end) rterror(ERR_MEMORY);
            if (*w >> bit & 1) break;
            ++count;
        }
        if (count == n) break;
        nextbit(w, bit);  // past the set bit that ended the candidate
    }

    char* addr = heapaddr(runword, runbit);
    int32_t size = n * 256;
    // Pages past the mapped end come from the kernel zeroed and were never
    // handed out: only the part of the block below that end is cleared.
    char* fresh = heapend;
    if ((uintptr_t)addr + (uint32_t)size > (uintptr_t)heapend) heapgrow(addr + size);

    w = runword;
    bit = runbit;
    for (int32_t i = 0; i < n; ++i) {
        *w |= 1u << bit;
        nextbit(w, bit);
    }
    if (addr < fresh) memfill(addr, fresh - addr < size ? (int32_t)(fresh - addr) : size, 0);
    lastblock = addr;
    lastsize = size;
    return {addr, size};
}
