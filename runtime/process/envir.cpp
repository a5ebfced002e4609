// ENVIR$: the value of the first entry whose name matches, case and all.
#include "core/app.h"
#include "core/strfuncs.h"
#include "environ.h"

char** envcursor;

Text ENVIR$(const char* name, int32_t len) {
    tempstr();
    Descriptor* t = curtemp;
    bufinit(t, 128);
    char** slot = envp;
    for (; *slot; ++slot) {
        const char* entry = *slot;
        int32_t k = 0;
        while (entry[k] && entry[k] != '=') ++k;
        if (entry[k] != '=' || k != len || strcompare(entry, k, name, len) != 0) continue;
        const char* value = entry + k + 1;
        bufappend(value, t, hLEN(value));
        break;
    }
    envcursor = slot;
    return {t->loc, t->len};
}
