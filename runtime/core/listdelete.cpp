// listdelete: item i and its line end cut out of the list in place.
#include "app.h"
#include "heap.h"
#include "lists.h"
#include "strfuncs.h"

int32_t listdelete(int32_t i, Descriptor* d, int32_t len) {
    if (len <= 0 || i < 0) return len;
    // Never walk or move bytes beyond the text the descriptor holds.
    const int32_t size = len < d->len ? len : d->len;
    char* text = d->loc;
    int32_t from = 0;  // offset of item i's first byte
    int32_t q = INSTR(crlf, 2, text, size, 1);
    for (int32_t k = 0; k < i && q; ++k) {
        from = q + 1;
        q = INSTR(crlf, 2, text, size, from + 1);
    }
    if (q == 0) return len;
    const int32_t end = q + 1;  // just past the item's line end
    memcopy(text + end, text + from, size - end);
    const int32_t newlen = size - (end - from);
    d->pos = d->len = newlen;
    text[newlen] = 0;
    return newlen;
}
