// RTRIM$: a text without its trailing blanks and TABs.
#include "app.h"
#include "heap.h"
#include "strfuncs.h"

Text RTRIM$(const char* text, int32_t len) {
    if (len < 0) len = 0;
    tempstr();
    Descriptor* t = curtemp;
    bufinit(t, len);
    while (len > 0 && (text[len - 1] == ' ' || text[len - 1] == '\t')) --len;
    memcopy(text, t->loc, len);
    t->loc[len] = 0;
    t->pos = t->len = len;
    return {t->loc, len};
}
