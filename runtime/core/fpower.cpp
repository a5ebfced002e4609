// fpower: x ^ y on the x87 unit. Whole exponents of 32 bits multiply by
// squaring, so small powers are exact; the fraction of the exponent goes
// through 2^(f * log2 x).
#include "numbers.h"

namespace {

long double roundnear(long double x) {
    __asm__("frndint" : "+t"(x));
    return x;
}

// y * log2(x), for x > 0.
long double ylog2(long double y, long double x) {
    long double r;
    __asm__("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}

// 2^t: the whole part scales, the rest (at most a half) goes through f2xm1.
long double pow2(long double t) {
    if (t != t) return t;
    if (t > 40000) return __builtin_infl();
    if (t < -40000) return 0;
    const long double n = roundnear(t);
    long double r = t - n;
    __asm__("f2xm1" : "+t"(r));
    r += 1;
    __asm__("fscale" : "+t"(r) : "u"(n));
    return r;
}

long double whole(long double x, uint32_t n) {
    long double r = 1;
    for (; n; n >>= 1, x *= x)
        if (n & 1) r *= x;
    return r;
}

bool odd(long double y) { return ftrunc(y / 2) != y / 2; }

}  // namespace

long double fpower(long double x, long double y) {
    if (y == 0) return 1;
    if (x != x || y != y) return x + y;
    const bool integral = ftrunc(y) == y;
    if (x < 0 && !integral) return __builtin_nanl("");
    if (x == 0) return y > 0 ? 0 : __builtin_infl();
    if (__builtin_fabsl(y) < 2147483648.0L) {
        // y = n + f with n whole and |f| < 1: x^n exactly as far as the
        // squares go, x^f through the logarithm (x is positive there).
        const long double n = ftrunc(y);
        const long double f = y - n;
        const uint32_t k = (uint32_t)(int32_t)__builtin_fabsl(n);
        long double p = whole(x, k);
        if (n < 0) {
            // The reciprocal's power where the power itself overflows.
            p = __builtin_isinf(p) ? whole(1 / x, k) : 1 / p;
        }
        return f == 0 ? p : p * pow2(ylog2(f, x));
    }
    // Beyond 32 bits the exponent is whole; the result's sign is the base's
    // for odd exponents.
    const long double r = pow2(ylog2(y, __builtin_fabsl(x)));
    return x < 0 && odd(y) ? -r : r;
}
