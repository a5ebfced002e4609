// filexfer: Write and Read of an item on a memory or a file stream.
#include "core/heap.h"
#include "fileobj.h"
#include "fsys.h"

int32_t filexfer(Descriptor* f, void* address, int32_t count, int32_t direction) {
    char* item = (char*)address;
    if (f->base) {
        if (direction) {
            bufappend(item, f, count);
            return count;
        }
        // Only what lies before len: a read at the end gives nothing.
        if (f->pos < 0) f->pos = 0;
        int32_t n = f->len - f->pos;
        if (n > count) n = count;
        if (n <= 0) return 0;
        memcopy(f->loc + f->pos, item, n);
        f->pos += n;
        return n;
    }
    // Handle 0 here means not open; it must not become standard input.
    if (f->fd == 0) return KE_BADF;
    filesync(f);
    if (direction) {
        const int32_t n = sys_write(f->fd, item, count);
        if (n >= 0) {
            f->pos += n;
            if (f->pos > f->len) f->len = f->cap = f->pos;
        }
        return n;
    }
    const int32_t n = sys_read(f->fd, item, count);
    if (n >= 0) f->pos += n;
    return n;
}
