// colorstmt: every foreground colour on every background, each cell placed
// with LOCATE and labelled with its two colour numbers.
#include "console/keyboard.h"
#include "console/print.h"
#include "core/numbers.h"
#include "core/strfuncs.h"

// Program variables, zero like compiled globals.
static Descriptor s, a, rleftjust, rrightjust, rcentre;
static int32_t w;

// FUNCTION leftjust$: the first w characters of a$, padded with spaces to w.
static Text leftjust() {
    Text t = LEFT$(w, text(a));
    Descriptor* c = concatbegin();
    bufappend(t, c);
    bufappend(STRING$(space, w - t.len), c);
    bufassign(text(*c), &rleftjust);
    return text(rleftjust);
}

// FUNCTION rightjust$: the last w characters of a$, spaces in front.
[[maybe_unused]] static Text rightjust() {
    Text t = RIGHT$(w, text(a));
    Descriptor* c = concatbegin();
    bufappend(STRING$(space, w - t.len), c);
    bufappend(t, c);
    bufassign(text(*c), &rrightjust);
    return text(rrightjust);
}

// FUNCTION centre$: half the spare room in front, then left-justified.
static Text centre() {
    Text t = LEFT$(w, text(a));
    int32_t pad = (int32_t)ftrunc((long double)(w - t.len) / 2);
    Descriptor* c = concatbegin();
    bufappend(STRING$(space, pad), c);
    bufappend(t, c);
    bufassign(text(*c), &a);
    bufassign(leftjust(), &rcentre);
    return text(rcentre);
}

int main() {
    defstr(&s);
    defstr(&a);
    apptitle({"Tarnquil COLOR statement", 24});
    for (int32_t fg = 0; fg <= 15; ++fg) {
        for (int32_t bg = 0; bg <= 7; ++bg) {
            Descriptor* c = concatbegin();
            bufappend(STR$(fg), c);
            bufappend(comma, c, 1);
            bufappend(STR$(bg), c);
            bufassign(text(*c), &s);
            LOCATE(fg + 3, bg * 8);
            COLOR(fg, bg);
            bufassign(text(s), &a);
            w = 8;
            PRINTON(centre());
        }
        COLOR(7, 0);
        PRINT();
    }
    PAUSE();
    return 0;
}
