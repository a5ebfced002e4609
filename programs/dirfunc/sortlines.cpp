// SortLines: each pass scans the lines not yet taken, within the window
// that the previous pass saw, for the smallest; taken lines are marked -1
// in the table of line starts. Equal lines keep their order.
#include "sortlines.h"

#include "core/app.h"
#include "core/arrays.h"
#include "core/heap.h"
#include "core/lists.h"
#include "core/strfuncs.h"
#include "files/fileobj.h"

Descriptor s$;

// The function's variables, static like every variable of the program.
static Descriptor r$, u$, t$, max$;
static ArrayRecord a;
static int32_t n, i, k, lo, hi, from, to, best;

static int32_t& element(int32_t index) {
    return *(int32_t*)arraycheck(&a, arrayaddr(&a, &index));
}

// DIM a(0) as 32-bit integers; keep: REDIM PRESERVE.
static void dimension(int32_t upper, int32_t mode) {
    a.U[0] = upper;
    a.S[0] = 4;
    arraydim(&a, mode);
}

Text SortLines() {
    defstr(&r$);
    defstr(&u$);
    defstr(&t$);
    dimension(0, 0);
    // Sorts below every name but those starting with eight 0xFF bytes.
    if (max$.loc == nullptr) {
        defstr(&max$);
        bufassign(STRING$("\xFF", 8), &max$);
    }
    if (s$.len == 0) return text(s$);

    n = TALLY(crlf, 2, s$.loc, s$.len);
    dimension(n, 1);
    n = n - 1;
    s$.pos = 0;
    element(0) = 0;
    for (i = 1; i <= n; ++i) {
        bufassign(ReadLine(&s$), &t$);
        element(i) = s$.pos;
    }

    k = 0;
    lo = 0;
    hi = n;
    do {
        bufassign(text(max$), &t$);
        from = lo;
        to = hi;
        lo = n;
        hi = 0;
        for (i = from; i <= to; ++i) {
            if (element(i) < 0) continue;
            if (i < lo) lo = i;
            if (i > hi) hi = i;
            s$.pos = element(i);
            bufassign(ReadLine(&s$), &u$);
            if (strcompare(t$.loc, t$.len, u$.loc, u$.len) > 0) {
                bufassign(text(u$), &t$);
                best = i;
            }
        }
        k = k + 1;
        listadd(&r$, text(t$));
        element(best) = -1;
    } while (k <= n);

    dimension(0, 0);
    memfill(a.loc, a.len, 0);
    return text(r$);
}
