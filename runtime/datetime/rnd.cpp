// RND and RANDOMIZE over the one global seed.
#include "random.h"

// Any value from 1 to 2^31 - 2 starts a full-period sequence.
uint32_t rndseed = 20061216;

uint32_t rndnext(uint32_t range) {
    // Schrage's form: 16807 * seed mod (2^31 - 1) without 64-bit products.
    const uint32_t hi = rndseed / 127773u, lo = rndseed % 127773u;
    int32_t t = (int32_t)(16807u * lo - 2836u * hi);
    if (t < 0) t += 2147483647;
    rndseed = (uint32_t)t;
    return rndseed % range;
}

long double RND(int32_t n) {
    if (n == 0) return (long double)rndnext(16777215u) / 16777215.0L;
    // |n| + 1 is never 0 as an unsigned number, also for n = -2^31.
    if (n > 0) return (long double)rndnext((uint32_t)n + 1u);
    return -(long double)rndnext(0u - (uint32_t)n + 1u);
}

void RANDOMIZE(int32_t seed) { rndseed = (uint32_t)seed; }
