// bufrealloc: moves the whole buffer to a new block of the given size.
#include "descriptor.h"
#include "heap.h"

void bufrealloc(Descriptor* d, int32_t size) {
    Block b = memalloc(size);
    d->base = b.addr;
    if (d->loc) {
        memcopy(d->loc, b.addr, d->cap < b.size ? d->cap : b.size);
        memfree(d);
    }
    d->cap = b.size;
    d->loc = b.addr;
}
