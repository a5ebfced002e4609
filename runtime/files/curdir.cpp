// CurDir$: the current directory; a path too long for the buffer, or a
// removed directory, gives the empty text.
#include "core/app.h"
#include "core/heap.h"
#include "fsys.h"
#include "paths.h"

Text CurDir$() {
    Descriptor* w = &workstr[WORK_LINE];
    bufinit(w, 128);
    memfill(w->loc, 128, 0);
    sys_getcwd(w->loc, w->cap);
    return bufzlen(w);
}
