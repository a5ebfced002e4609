// fileload: the rest of an open file read into the object's own buffer,
// which makes it a memory stream; Close writes it back.
#include "fileobj.h"
#include "fsys.h"

Text fileload(Descriptor* f) {
    if (f->base) return {f->loc, f->len};
    if (f->fd == 0) return {emptytext(), 0};
    filesync(f);
    const int32_t size = f->len;  // bufinit empties len
    bufinit(f, size);
    const int32_t n = sys_read(f->fd, f->loc, size);
    if (n >= 0) {
        f->pos = 0;
        f->len = f->cap = n;
        f->loc[n] = 0;
    }
    return {f->loc, f->len};
}
