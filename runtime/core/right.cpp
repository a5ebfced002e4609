// RIGHT$: the last n bytes of a text.
#include "app.h"
#include "strfuncs.h"

Text RIGHT$(int32_t n, const char* text, int32_t len) {
    int32_t k = n < len ? n : len;
    if (k < 0) k = 0;
    tempstr();
    bufinit(curtemp, k);
    return bufappend(k ? text + len - k : text, curtemp, k);
}
