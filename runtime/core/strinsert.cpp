// strinsert: a text with another placed before its p-th byte.
#include "app.h"
#include "strfuncs.h"

Text strinsert(int32_t p, const char* ins, int32_t il, const char* text, int32_t tl) {
    if (il < 0) il = 0;
    if (tl < 0) tl = 0;
    // Offset of the insertion point: 0 for p <= 1, the end for p past it.
    const int32_t at = p <= 1 ? 0 : (p - 1 < tl ? p - 1 : tl);
    tempstr();
    bufinit(curtemp, tl + il + 1);
    bufappend(text, curtemp, at);
    bufappend(ins, curtemp, il);
    return bufappend(text + at, curtemp, tl - at);
}
