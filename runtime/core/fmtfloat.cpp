// fmtfloat: the decimal or exponent text of an x87 value, made by the x87
// unit itself (logarithm, scaling by a power of ten, packed decimal).
#include "numbers.h"

namespace {

struct Packed {
    uint8_t b[10];  // nine bytes of digit pairs, low first, then the sign
};

// Writes "ERROR"; the form code of a failed conversion is 0.
char* writeerror(char* out) {
    static const char error[] = "ERROR";
    for (const char* s = error; *s;) *out++ = *s++;
    return out;
}

// The exponent estimate: log10|x| truncated toward zero, one less when the
// logarithm is negative.
int32_t exponent10(long double magnitude) {
    long double lg;
    __asm__("fldlg2\n\t"
            "fxch %%st(1)\n\t"
            "fyl2x"
            : "=t"(lg)
            : "0"(magnitude));
    bool below = lg < 0;
    int32_t e;
    uint16_t saved, chop;
    __asm__ volatile(
        "fnstcw %1\n\t"
        "movzwl %1, %%eax\n\t"
        "orl $0x0c00, %%eax\n\t"
        "movw %%ax, %2\n\t"
        "fldcw %2\n\t"
        "fistpl %0\n\t"
        "fldcw %1"
        : "=m"(e), "=m"(saved), "=m"(chop)
        : "t"(lg)
        : "st", "eax");
    return below ? e - 1 : e;
}

// x * 10^k, with 10^k = 2^(k log2 10) split into an integer power of two
// (FSCALE) and a fraction in [-0.5, 0.5] (F2XM1), in extended precision.
long double scale10(long double x, int32_t k) {
    __asm__("fildl %1\n\t"
            "fldl2t\n\t"
            "fmulp\n\t"
            "fld %%st(0)\n\t"
            "frndint\n\t"
            "fxch %%st(1)\n\t"
            "fsub %%st(1), %%st\n\t"
            "f2xm1\n\t"
            "fld1\n\t"
            "faddp\n\t"
            "fscale\n\t"
            "fstp %%st(1)\n\t"
            "fmulp"
            : "+t"(x)
            : "m"(k));
    return x;
}

}  // namespace

int32_t fmtfloat(char* destination, long double value) {
    char* out = destination;
    int32_t form = 0;
    __asm__ volatile("fnclex");
    if (value != value) {
        out = writeerror(out);
        *out = 0;
        goto reset;
    }
    if (value == 0) {
        *out++ = '0';
    } else {
        int32_t e = exponent10(__builtin_fabsl(value));
        int32_t p = 15, k = 15;
        if (e > 15) {
            form = 16;
            k = 15 - e;
        } else if (e >= 0) {
            p = 15 - e;
            k = p;
        }
        if (k != 0) value = scale10(value, k);

        Packed packed;
        uint16_t status;
        __asm__ volatile("fbstp %0\n\t"
                         "fnstsw %%ax"
                         : "=m"(packed), "=a"(status)
                         : "t"(value)
                         : "st");
        if (status & 1) {  // invalid operation: an infinity, or out of range
            out = writeerror(out);
            *out = 0;
            form = 0;
            goto reset;
        }

        // Sign, "0", then the 18 digits, most significant first.
        char work[20];
        work[0] = (packed.b[9] & 0x80) ? '-' : ' ';
        work[1] = '0';
        for (int32_t j = 0; j < 9; ++j) {
            uint8_t pair = packed.b[8 - j];
            work[2 + 2 * j] = (char)('0' + (pair >> 4));
            work[3 + 2 * j] = (char)('0' + (pair & 15));
        }

        *out++ = work[0];
        if (form == 0) {
            int32_t i = e < 0 ? 1 : e + 1;
            int32_t start = 20 - (i + p);
            if (work[start - 1] == '1') {  // rounding carried into a new digit
                --start;
                ++i;
            }
            const char* digit = work + start;
            for (int32_t n = 0; n < i; ++n) *out++ = *digit++;
            if (p > 0) {
                *out++ = '.';
                for (int32_t n = 0; n < p; ++n) *out++ = *digit++;
            }
        } else {
            const char* digit = work + 4;
            if (work[3] == '1') {
                --digit;
                ++e;
            }
            *out++ = *digit++;
            *out++ = '.';
            for (int32_t n = 0; n < 15; ++n) *out++ = *digit++;
            *out++ = 'E';
            *out++ = e < 0 ? '-' : '+';
            uint32_t magnitude = e < 0 ? 0u - (uint32_t)e : (uint32_t)e;
            for (int32_t n = 3; n >= 0; --n) {
                out[n] = (char)('0' + magnitude % 10);
                magnitude /= 10;
            }
            out += 4;
        }
    }
    *out = 0;
    if (destination[0] == ' ') {
        for (char* s = destination; s < out; ++s) s[0] = s[1];
    }

reset:
    // Nothing may stay on the x87 stack: the reset empties it.
    __asm__ volatile("fwait\n\tfninit" ::: "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)",
                     "st(6)", "st(7)");
    return form;
}
