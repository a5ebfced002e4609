// arraydimension: DIM and REDIM of compiled code. arraydim keeps a buffer
// that is large enough without clearing it, so what must read as zero is
// cleared here, unless the buffer is new.
#include "arrays.h"
#include "heap.h"

void arraydimension(ArrayRecord* a, int32_t dims, const int32_t* bounds, int32_t size, int32_t keep) {
    a->dims = (uint16_t)(dims - 1);
    a->lbflag = 0;
    for (int32_t k = 0; k < dims; ++k) {
        a->L[k] = bounds[2 * k];
        a->U[k] = bounds[2 * k + 1];
        if (a->L[k]) a->lbflag = 1;
    }
    a->S[0] = size;
    int32_t was = a->len < 0 || !keep ? 0 : a->len;
    char* before = a->base;
    arraydim(a, keep);
    // A buffer arraydim took afresh is zero already (memalloc clears what
    // it hands out); one it kept may hold the elements of before.
    if (!keep && a->base != before) return;
    if (a->len > was) memfill(a->loc + was, a->len - was, 0);
}
