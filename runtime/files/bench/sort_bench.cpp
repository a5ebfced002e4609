// dirfunc's SortLines on a list of 2,000 names in a fixed shuffled order:
// the time of one sort, the best of five, from the kernel's clock.
#include "console/print.h"
#include "core/lists.h"
#include "core/strfuncs.h"
#include "sortlines.h"

static int32_t clock[2];  // seconds, microseconds

static int32_t microseconds() {
    syscall2(SYS_gettimeofday, (int32_t)(uintptr_t)clock, 0);
    return clock[0] * 1000000 + clock[1];
}

static Descriptor names;

int main() {
    // A fixed permutation of "name0000" ... "name1999" (37 is prime to 2000).
    char name[9] = "name0000";
    for (int32_t i = 0; i < 2000; ++i) {
        int32_t v = (i * 37 + 11) % 2000;
        for (int32_t k = 7; k >= 4; --k, v /= 10) name[k] = (char)('0' + v % 10);
        listadd(&names, name, 8);
    }
    int32_t best = 0x7FFFFFFF;
    for (int32_t round = 0; round < 5; ++round) {
        bufassign(text(names), &s$);
        const int32_t t = microseconds();
        SortLines();
        const int32_t spent = microseconds() - t;
        if (spent < best) best = spent;
    }
    PRINT("SortLines, 2000 names     ", best, " us");
    return 0;
}
