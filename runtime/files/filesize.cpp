// filesize: the open file's size from FILEREC becomes len and cap.
#include "fileobj.h"
#include "filerec.h"
#include "fsys.h"
#include "core/heap.h"

void filesize() {
    Descriptor* f = curfile;
    memfill(&FILEREC, sizeof FILEREC, 0);
    if (sys_fstat(f->fd, &FILEREC) < 0) return;
    f->len = f->cap = (int32_t)FILEREC.size;
}
