// VAL: the number at the start of a text (after blanks and TABs): decimal
// with optional sign, point and exponent, or &H and 1-8 hex digits as a
// signed 32-bit pattern. 0 when there is none.
#include "numbers.h"

namespace {

// 10^0..10^27 are exact in 64 bits of mantissa (5^27 < 2^64), so one
// multiplication or division by them rounds once: correctly.
const long double exact[28] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};
// 10^(16 * 2^i), for the exponents beyond those.
const long double big[9] = {1e16L, 1e32L, 1e64L, 1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L};

// Exponents past this give infinity or zero whatever the digits are; the
// cap keeps the counters far from overflow.
const int32_t EXPONENT_CAP = 100000;

bool digit(char c) { return c >= '0' && c <= '9'; }

int32_t hexdigit(char c) {
    if (digit(c)) return c - '0';
    c |= 0x20;
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

long double scale(long double x, int32_t e) {
    const bool down = e < 0;
    uint32_t k = down ? -(uint32_t)e : (uint32_t)e;
    if (k <= 27) return down ? x / exact[k] : x * exact[k];
    // Whole steps first, so that the power below stays finite.
    while (k > 4096) {
        x = down ? x / big[8] : x * big[8];
        k -= 4096;
    }
    long double p = exact[k & 15];
    k >>= 4;
    for (int i = 0; k; ++i, k >>= 1)
        if (k & 1) p *= big[i];
    return down ? x / p : x * p;
}

long double hexvalue(const char* text, int32_t i, int32_t len) {
    uint32_t v = 0;
    for (int32_t n = 0; n < 8 && i < len && hexdigit(text[i]) >= 0; ++n, ++i) v = v * 16 + hexdigit(text[i]);
    return (long double)(int32_t)v;
}

}  // namespace

long double VAL(const char* text, int32_t len) {
    int32_t i = 0;
    while (i < len && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i + 1 < len && text[i] == '&' && (text[i + 1] | 0x20) == 'h') return hexvalue(text, i + 2, len);
    bool negative = false;
    if (i < len && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

    // Up to 19 or 20 significant digits, as many as 64 bits hold; the
    // integer digits beyond them only move the exponent.
    const uint64_t room = (UINT64_MAX - 9) / 10;
    uint64_t m = 0;
    int32_t shift = 0;
    bool any = false;
    for (; i < len && digit(text[i]); ++i, any = true) {
        if (m <= room)
            m = m * 10 + (text[i] - '0');
        else if (shift < EXPONENT_CAP)
            ++shift;
    }
    if (i < len && text[i] == '.') {
        for (++i; i < len && digit(text[i]); ++i, any = true) {
            if (m <= room && shift > -EXPONENT_CAP) {
                m = m * 10 + (text[i] - '0');
                --shift;
            }
        }
    }
    if (!any) return 0;

    // An exponent counts only with a digit: "1e" and "1e+" are 1.
    int32_t exponent = 0;
    if (i < len && (text[i] | 0x20) == 'e') {
        int32_t j = i + 1;
        bool down = false;
        if (j < len && (text[j] == '-' || text[j] == '+')) down = text[j++] == '-';
        for (; j < len && digit(text[j]); ++j)
            if (exponent < EXPONENT_CAP) exponent = exponent * 10 + (text[j] - '0');
        if (down) exponent = -exponent;
    }

    int32_t e = shift + exponent;
    // Trailing zeros moved into the integer keep the power exact.
    while (e > 27 && m != 0 && m <= UINT64_MAX / 10) {
        m *= 10;
        --e;
    }
    long double x = (long double)m;
    if (m != 0 && e != 0) x = scale(x, e);
    return negative ? -x : x;
}
