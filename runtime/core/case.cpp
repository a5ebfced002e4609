// UCASE$ and LCASE$: ASCII letters raised or lowered, cut at a NUL.
#include "app.h"
#include "strfuncs.h"

// Letters from first to last are moved by delta; every other byte stays.
// The result is only the returned pair: the temporary's pos and len stay 0.
static Text convertcase(const char* text, int32_t len, char first, char last, int delta) {
    if (len < 0) len = 0;
    tempstr();
    bufinit(curtemp, len);
    char* out = curtemp->loc;
    int32_t i = 0;
    for (; i < len && text[i] != 0; ++i) {
        char c = text[i];
        out[i] = (c >= first && c <= last) ? (char)(c + delta) : c;
    }
    out[i] = 0;
    return {out, i};
}

Text UCASE$(const char* text, int32_t len) { return convertcase(text, len, 'a', 'z', 'A' - 'a'); }

Text LCASE$(const char* text, int32_t len) { return convertcase(text, len, 'A', 'Z', 'a' - 'A'); }
