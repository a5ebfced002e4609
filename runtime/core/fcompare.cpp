// fcompare: three-way comparison of two x87 values, as compiled
// comparisons test it.
#include "numbers.h"

int32_t fcompare(long double left, long double right) {
    uint16_t status;
    __asm__("fcompp\n\t"
            "fnstsw %%ax"
            : "=a"(status)
            : "t"(right), "u"(left)
            : "st", "st(1)");
    if (status & 0x4000) return 0;  // C3: equal, or unordered (a NaN)
    return (status & 0x0100) ? -1 : 1;  // C0: right below left
}
