// ffloor: the largest whole number not above an x87 value (INT).
#include "numbers.h"

long double ffloor(long double x) {
    uint16_t saved, down;
    // One block, so the compiler cannot move the rounding outside the
    // round-down setting.
    __asm__("fnstcw %1\n\t"
            "movzwl %1, %%eax\n\t"
            "andl $0xf3ff, %%eax\n\t"
            "orl $0x0400, %%eax\n\t"
            "movw %%ax, %2\n\t"
            "fldcw %2\n\t"
            "frndint\n\t"
            "fldcw %1"
            : "+t"(x), "=m"(saved), "=m"(down)
            :
            : "eax");
    return x;
}
