// LCASE$: a text with A-Z lowered to a-z, cut at a NUL.
#include "app.h"
#include "strfuncs.h"

// The result is only the returned pair: the temporary's pos and len stay 0.
Text LCASE$(const char* text, int32_t len) {
    if (len < 0) len = 0;
    tempstr();
    bufinit(curtemp, len);
    char* out = curtemp->loc;
    int32_t i = 0;
    for (; i < len && text[i] != 0; ++i) {
        char c = text[i];
        out[i] = (c >= 'A' && c <= 'Z') ? (char)(c + 32) : c;
    }
    out[i] = 0;
    return {out, i};
}
