// listinsert: a text made item i of the list, which is rebuilt.
#include "app.h"
#include "lists.h"
#include "strfuncs.h"

Text listinsert(const char* text, int32_t n, Descriptor* d, int32_t len, int32_t i) {
    if (n < 0) n = 0;
    if (len < 0) len = 0;
    // The item is copied first: text may lie in the list itself.
    tempstr();
    Descriptor* item = curtemp;
    bufinit(item, n + 16);
    listadd(item, text, n);
    // Just past the i-th line end, or past the last one the list has.
    int32_t p = 1;
    if (len > 0) {
        int32_t q = INSTR(crlf, 2, d->loc, len, 1);
        for (int32_t passed = 0; q && passed < i; ++passed) {
            p = q + 2;
            q = INSTR(crlf, 2, d->loc, len, p);
        }
    }
    const Text joined = strinsert(p, item->loc, n + 2, d->loc, len);
    bufinit(d, len + n + 3);
    bufappend(joined.ptr, d, len + n + 2);
    return {d->loc, len + n + 2};
}
