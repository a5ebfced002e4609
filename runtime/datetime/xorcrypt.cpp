// xorcrypt: each group of four bytes XORed with the next draw of
// RND(2147483646), lowest byte first, from a sequence started at key.
#include "random.h"

void xorcrypt(Descriptor* d, int32_t key) {
    const uint32_t saved = rndseed;
    rndseed = (uint32_t)key;
    uint8_t* p = (uint8_t*)d->loc;
    for (int32_t i = 0; i < d->len; i += 4) {
        uint32_t v = rndnext(2147483647u);
        for (int32_t k = i; k < i + 4 && k < d->len; ++k, v >>= 8) p[k] ^= (uint8_t)v;
    }
    rndseed = saved;
}
