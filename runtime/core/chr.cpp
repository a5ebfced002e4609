// CHR$: the one byte n AND 255, as a text.
#include "app.h"
#include "strfuncs.h"

Text CHR$(int32_t n) {
    const char c = (char)n;
    tempstr();
    bufinit(curtemp, 1);
    return bufappend(&c, curtemp, 1);
}
