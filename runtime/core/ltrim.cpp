// LTRIM$: a text without its leading blanks and TABs, cut at a NUL.
#include "app.h"
#include "strfuncs.h"

Text LTRIM$(const char* text, int32_t len) {
    if (len < 0) len = 0;
    tempstr();
    Descriptor* t = curtemp;
    bufinit(t, len);
    int32_t i = 0;
    while (i < len && (text[i] == ' ' || text[i] == '\t')) ++i;
    int32_t count = 0;
    while (i < len && text[i] != 0) t->loc[count++] = text[i++];
    t->loc[count] = 0;
    t->pos = t->len = count;
    return {t->loc, count};
}
