// arrayaddr: the address of an element from one index per dimension.
#include "arrays.h"

char* arrayaddr(const ArrayRecord* a, const int32_t* indexes) {
    // Wrapping 32-bit sums, as the machine computes them; arraycheck
    // decides whether the result is inside.
    uint32_t address = (uint32_t)(uintptr_t)a->loc;
    for (int k = 0; k <= a->dims && k < 5; ++k) {
        uint32_t i = (uint32_t)indexes[k];
        if (a->lbflag) i -= (uint32_t)a->L[k];
        address += (uint32_t)a->S[k] * i;
    }
    return (char*)(uintptr_t)address;
}
