// fileseek: Position = n on a FILE object; no bound check.
#include "fileobj.h"
#include "fsys.h"

int32_t fileseek(int32_t n) {
    Descriptor* f = curfile;
    filesync(f);
    f->pos = n;
    return f->fd ? sys_lseek(f->fd, n, SEEK_START) : n;
}
