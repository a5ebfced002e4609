// listfind: the number of the first item equal to a text, or -1.
#include "app.h"
#include "lists.h"
#include "strfuncs.h"

int32_t listfind(const Descriptor* d, const char* text, int32_t n) {
    const char* loc = d->loc;
    const int32_t len = d->len;
    for (int32_t start = 1; start < len;) {
        const int32_t p = INSTR(text, n, loc, len, start);
        if (p <= 0) return -1;
        const int32_t after = p - 1 + n;  // offset of the byte after the match
        if (after >= len) return -1;
        if ((p == 1 || loc[p - 2] == '\n') && loc[after] == '\r') return TALLY(crlf, 2, loc, p);
        start = p + 1;
    }
    return -1;
}
