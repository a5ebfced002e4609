// memfill: count copies of a byte, 32 bytes at a time while it can.
#include "heap.h"

typedef uint32_t __attribute__((may_alias, aligned(1))) word32;

void memfill(void* destination, int32_t count, int32_t value) {
    char* p = (char*)destination;
    uint32_t v = (uint8_t)value * 0x01010101u;
    for (; count >= 32; count -= 32, p += 32) {
        word32* q = (word32*)p;
        q[0] = v, q[1] = v, q[2] = v, q[3] = v;
        q[4] = v, q[5] = v, q[6] = v, q[7] = v;
    }
    for (; count >= 4; count -= 4, p += 4) *(word32*)p = v;
    for (; count > 0; --count) *p++ = (char)v;
}
