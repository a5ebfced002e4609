// hSTR$: the text of a number (STR$) in a fresh temporary string.
#include "app.h"
#include "heap.h"
#include "numbers.h"
#include "strfuncs.h"

static Descriptor* freshtemp() {
    tempstr();
    bufinit(curtemp, 59);
    memfill(curtemp->loc, curtemp->cap, 0);
    return curtemp;
}

Text hSTR$(int32_t value, int32_t kind) {
    Descriptor* d = freshtemp();
    if (kind == KIND_INT)
        fmtint(value, d->loc);
    else if (kind == KIND_UINT)
        fmtuint((uint32_t)value, d->loc);
    return bufzlen(d);
}

Text hSTR$(long double value) {
    Descriptor* d = freshtemp();
    char* s = d->loc;
    const bool plain = fmtfloat(s, value) <= 15;
    int32_t n = hLEN(s);
    if (plain && INSTR(".", 1, s, n, 1)) {
        // The first character always stays.
        while (n > 1 && s[n - 1] == '0') s[--n] = 0;
        if (n > 1 && s[n - 1] == '.') s[--n] = 0;
    }
    d->pos = d->len = n;
    return {s, n};
}
