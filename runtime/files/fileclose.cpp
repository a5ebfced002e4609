// Close: a memory stream opened for writing goes back over the start of
// its file first; then the handle is closed.
#include "fileobj.h"
#include "fsys.h"

void Close() {
    Descriptor* f = curfile;
    if (f->fd == 0) return;
    filesync(f);
    if (f->base) {
        if (f->mode != OPEN_READ) {
            f->pos = 0;
            sys_lseek(f->fd, 0, SEEK_START);
            sys_write(f->fd, f->loc, f->len);
        }
        bufrelease(f);
    }
    sys_close(f->fd);
    f->fd = 0;
    f->pos = 0;
}
