// ftrunc: the integer part of an x87 value, toward zero.
#include "numbers.h"

long double ftrunc(long double x) {
    uint16_t saved, chop;
    // One block, so the compiler cannot move the rounding outside the
    // chop setting.
    __asm__("fnstcw %1\n\t"
            "movzwl %1, %%eax\n\t"
            "orl $0x0c00, %%eax\n\t"
            "movw %%ax, %2\n\t"
            "fldcw %2\n\t"
            "frndint\n\t"
            "fldcw %1"
            : "+t"(x), "=m"(saved), "=m"(chop)
            :
            : "eax");
    return x;
}
