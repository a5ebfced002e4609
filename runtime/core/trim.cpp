// TRIM$: a text without its leading and trailing blanks and TABs, in one
// temporary.
#include "app.h"
#include "heap.h"
#include "strfuncs.h"

static bool blank(char c) { return c == ' ' || c == '\t'; }

Text TRIM$(const char* text, int32_t len) {
    int32_t from = 0;
    if (len < 0) len = 0;
    while (from < len && blank(text[from])) ++from;
    while (len > from && blank(text[len - 1])) --len;
    const int32_t n = len - from;
    tempstr();
    Descriptor* t = curtemp;
    bufinit(t, n);
    memcopy(text + from, t->loc, n);
    t->loc[n] = 0;
    t->pos = t->len = n;
    return {t->loc, n};
}
