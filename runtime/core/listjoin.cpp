// listjoin: items first ... last joined by a separator, in listresult.
#include "app.h"
#include "lists.h"
#include "strfuncs.h"

Descriptor listresult;

// One walk over the line ends, appending each item straight from the list:
// no temporaries are taken, so a list that lies in one stays intact.
Text listjoin(const char* sep, int32_t sl, int32_t last, int32_t first, const char* text, int32_t len) {
    bufinit(&listresult, 123);
    int32_t at = 0;     // the item that starts at offset start
    int32_t start = 0;  // len once the walk has passed the last line end
    for (int32_t k = first;; ++k) {
        // Numbers below 0 read item 0, as field numbers below 1 read field 1.
        const int32_t want = k < 0 ? 0 : k;
        for (; at < want && start < len; ++at) {
            const int32_t q = INSTR(crlf, 2, text, len, start + 1);
            start = q ? q + 1 : len;
        }
        if (at == want && start < len) {
            const int32_t q = INSTR(crlf, 2, text, len, start + 1);
            // A text without any line end has no item before 0.
            if (q || k >= 0) bufappend(text + start, &listresult, (q ? q - 1 : len) - start);
        }
        if (k >= last) break;
        bufappend(sep, &listresult, sl);
    }
    return {listresult.loc, listresult.pos};
}
