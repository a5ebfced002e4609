// listswap: items i and j exchanged by two deletes and two inserts.
#include "app.h"
#include "lists.h"
#include "strfuncs.h"

// The two copies sit in temporaries; the inserts take four more, so both
// stay intact within the ring of eight.
void listswap(Descriptor* d, int32_t i, int32_t j) {
    const Text itemj = getfield(j + 1, crlf, 2, d->loc, d->len);
    const Text itemi = getfield(i + 1, crlf, 2, d->loc, d->len);
    int32_t len = listdelete(j, d, d->len);
    len = listinsert(itemi.ptr, itemi.len, d, len, j).len;
    len = listdelete(i, d, len);
    listinsert(itemj.ptr, itemj.len, d, len, i);
}
