// bufinit: an empty text in a buffer of at least n + 13 bytes; a buffer a
// whole granule or more too large is swapped for a smaller one.
#include "descriptor.h"
#include "errors/rterror.h"
#include "heap.h"

void bufinit(Descriptor* d, int32_t n) {
    if (n < 0) n = 0;
    if (n > 0x7FFFFFFF - 16) rterror(ERR_MEMORY);
    int32_t need = (n + 16) ^ 3;
    if (d->base == nullptr || d->cap < need || d->cap - need >= 256) {
        if (d->base) memfree(d);
        Block b = memalloc(need);
        d->base = d->loc = b.addr;
        d->cap = b.size;
    }
    d->pos = d->len = 0;
    memfill(d->loc, 4, 0);
}
