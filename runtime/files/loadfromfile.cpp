// LoadFromFile: open, fstat into FILEREC, one buffer, one read, close.
#include "core/heap.h"
#include "filerec.h"
#include "fsys.h"
#include "wholefile.h"

void LoadFromFile(Descriptor* d, const char* path) {
    int32_t count = 0;
    const int32_t h = sys_open(path, OF_READ, 0777);
    if (h >= 0) {
        memfill(&FILEREC, sizeof FILEREC, 0);
        if (sys_fstat(h, &FILEREC) >= 0) {
            bufinit(d, (int32_t)FILEREC.size);
            count = sys_read(h, d->loc, (int32_t)FILEREC.size);
        }
        sys_close(h);
    }
    // cap is the loaded length, so the end of the text ends the stream.
    const int32_t n = count > 0 ? count : 0;
    d->fd = 0;
    d->pos = 0;
    d->len = d->cap = n;
    if (d->base) d->loc[n] = 0;
}
