// MID$: count bytes from a 1-based start; a start below 1 counts from 1.
#include "app.h"
#include "heap.h"
#include "strfuncs.h"

Text MID$(int32_t start, int32_t count, const char* text, int32_t len) {
    if (len < 0) len = 0;
    if (start < 1) start = 1;
    // What is left from start on, compared before adding, so that a count
    // of 2147483647 (no count given) cannot overflow.
    int32_t k = start <= len ? len - (start - 1) : 0;
    if (count < k) k = count;
    if (k < 0) k = 0;
    // Copied straight into the temporary, as RTRIM$ does.
    tempstr();
    Descriptor* t = curtemp;
    bufinit(t, k);
    memcopy(text + (k ? start - 1 : 0), t->loc, k);
    t->loc[k] = 0;
    t->pos = t->len = k;
    return {t->loc, k};
}
