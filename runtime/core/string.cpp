// STRING$: n copies of a text's first byte.
#include "app.h"
#include "heap.h"
#include "strfuncs.h"

Text STRING$(const char* c, int32_t n) {
    if (n <= 0) return {emptytext(), 0};
    tempstr();
    Descriptor* t = curtemp;
    // n + 1 must not wrap to a small buffer: the largest count has to
    // reach the allocator's memory error like any other too large for it.
    bufinit(t, n < INT32_MAX ? n + 1 : n);
    // An empty c still has its terminating NUL as first byte; a string
    // never assigned has no text at all, and counts as empty.
    memfill(t->loc, n, c ? (unsigned char)c[0] : 0);
    t->loc[n] = 0;
    t->pos = t->len = n;
    return {t->loc, n};
}
