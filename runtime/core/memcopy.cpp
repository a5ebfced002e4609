// memcopy: words, then the last bytes, always in ascending order.
#include "heap.h"

typedef uint32_t __attribute__((may_alias, aligned(1))) word32;

void memcopy(const void* source, void* destination, int32_t count) {
    const char* s = (const char*)source;
    char* d = (char*)destination;
    if (count <= 0) return;
    for (int32_t i = count >> 2; i > 0; --i, s += 4, d += 4) *(word32*)d = *(const word32*)s;
    for (int32_t i = count & 3; i > 0; --i) *d++ = *s++;
}
