// Open: the FILE object in curfile on path; the handle or the kernel error.
#include "fileobj.h"
#include "fsys.h"

int32_t Open(const char* path, int32_t mode) {
    Descriptor* f = curfile;
    filesync(f);
    int32_t flags = mode == OPEN_READ ? OF_READ : mode == OPEN_WRITE ? OF_WRITE : OF_READWRITE;
    if (mode == OPEN_CREATE) flags |= OF_CREATE;
    const int32_t r = sys_open(path, flags, 0777);
    f->fd = r >= 0 ? r : 0;
    if (f->fd) filesize();
    f->mode = mode;
    f->pos = 0;
    f->base = nullptr;
    return r;
}
