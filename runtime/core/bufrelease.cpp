// bufrelease: empties the text; a buffer larger than 256 bytes goes back.
#include "descriptor.h"
#include "heap.h"

void bufrelease(Descriptor* d) {
    if (d->cap > 256) {
        memfree(d);
        d->loc = nullptr;
        d->cap = 0;
        d->base = nullptr;
    }
    d->pos = d->len = 0;
}
