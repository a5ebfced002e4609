// arraydim: strides and total size of an array, then its buffer.
#include "arrays.h"
#include "errors/rterror.h"

void arraydim(ArrayRecord* a, int32_t mode) {
    int32_t t = a->S[0];
    for (int k = 0; k <= a->dims && k < 5; ++k) {
        a->S[k] = t;
        // A size past 32 bits would wrap to a small buffer whose elements
        // overlap; no heap could give the real one.
        int32_t count;
        if (__builtin_sub_overflow(a->U[k], a->L[k], &count) || __builtin_add_overflow(count, 1, &count))
            rterror(ERR_MEMORY);
        // An upper bound below the lower one leaves the dimension empty; two
        // such counts must not multiply into elements that do not exist.
        if (count < 0) count = 0;
        if (__builtin_mul_overflow(t, count, &t)) rterror(ERR_MEMORY);
    }
    if (mode == 0) {
        bufinit(arraybuffer(a), t);
    } else if (t > a->len) {
        bufrealloc(arraybuffer(a), t);
    }
    a->len = t;
}
