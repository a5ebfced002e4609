// dirfunc: a directory's entries through DIR$, directories upper-case and
// files lower-case, sorted, in four columns one screen page at a time.
#include "console/keyboard.h"
#include "console/print.h"
#include "core/lists.h"
#include "core/strfuncs.h"
#include "files/dir.h"
#include "files/filemembers.h"
#include "files/fileobj.h"
#include "sortlines.h"

static Descriptor sep$, d$, e$, list$;
static int32_t count, col, i;

// The next column of the current row; a full row ends the line, and once
// the cursor is past row 22 the page ends too.
static void PrintEntry() {
    LOCATE(CSRLIN(), col * 20);
    printtext(e$);
    col = col + 1;
    if (col > 3) {
        col = 0;
        printcrlf();
        if (CSRLIN() > 22) {
            PAUSEKEY();
            CLS();
            Descriptor* c = concatbegin();
            bufappend("Directory ", c, 10);
            bufappend(text(d$), c);
            bufappend(" (cont.)", c, 8);
            apptitle(text(*c));
        }
    }
}

int main() {
    defstr(&s$);
    defstr(&sep$);
    bufassign("/", &sep$, 1);
    defstr(&d$);
    defstr(&e$);
    defstr(&list$);
    for (;;) {
        CLS();
        apptitle({"Tarnquil(tm) DIR$ String Function", 33});
        INPUT({"Directory to list: ", 19}, &d$);
        if (d$.len == 0) END(0);
        const Text last = RIGHT$(1, text(d$));
        if (strcompare(last.ptr, last.len, sep$.loc, sep$.len) != 0) Write(&d$, &sep$);
        count = 0;
        col = 0;
        bufinit(&list$, 59);
        bufassign(DIR$(d$.loc, 0), &e$);
        while (e$.len != 0) {
            if (strcompare(e$.loc, e$.len, ".", 1) != 0) {
                if (filerec::ATTR() & 0x4000)
                    bufassign(UCASE$(e$.loc, e$.len), &e$);
                else
                    bufassign(LCASE$(e$.loc, e$.len), &e$);
                count = count + 1;
                listadd(&list$, text(e$));
            }
            bufassign(DIR$(), &e$);
        }
        if (count != 0) {
            bufassign(text(list$), &s$);
            bufassign(SortLines(), &list$);
            list$.pos = 0;
            const int32_t lines = TALLY(crlf, 2, list$.loc, list$.len);
            for (i = 0; i <= lines - 1; ++i) {
                bufassign(ReadLine(&list$), &e$);
                PrintEntry();
            }
        }
        printcrlf();
        PRINT(count, " entries");
        PAUSEKEY();
    }
}
