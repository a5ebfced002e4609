// OCT$ and the classic HEX$: the digits of a 32-bit pattern in base 8 or
// 16, without leading zeros.
#include "app.h"
#include "classicnum.h"

Text radix$(int32_t value, int32_t bits) {
    char digits[12];
    uint32_t v = (uint32_t)value;
    const uint32_t mask = (1u << bits) - 1;
    int32_t n = 0;
    do {
        digits[n++] = "0123456789ABCDEF"[v & mask];
        v >>= bits;
    } while (v);
    tempstr();
    bufinit(curtemp, n);
    for (int32_t i = 0; i < n; ++i) curtemp->loc[i] = digits[n - 1 - i];
    curtemp->loc[n] = 0;
    curtemp->pos = curtemp->len = n;
    return {curtemp->loc, n};
}
