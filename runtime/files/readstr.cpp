// readstr: a counted run of bytes or one "\r\n" line of a stream, in the
// line-input work string. A file stream reads 224-byte chunks straight
// into it and gives back what follows the line with one lseek.
#include "core/strfuncs.h"
#include "fileobj.h"
#include "fsys.h"

namespace {

const int32_t chunk = 224;

void memoryread(int32_t count, Descriptor* f, Descriptor* w) {
    if (f->pos < 0) f->pos = 0;
    const int32_t avail = f->len - f->pos;
    if (avail <= 0) return;
    const char* s = f->loc + f->pos;
    int32_t take = count > 0 && count < avail ? count : avail;
    int32_t skip = take;
    if (count < 0) {
        const int32_t at = INSTR(crlf, 2, s, avail, 1);
        if (at) take = at - 1, skip = at + 1;
    }
    bufappend(s, w, take);
    f->pos += skip;
}

void fileread(int32_t count, Descriptor* f, Descriptor* w) {
    const int32_t start = f->pos;
    int32_t r = count > 0 ? count : chunk;
    for (;;) {
        const int32_t avail = f->len - f->pos;
        if (avail <= 0) return;
        if (r > avail) r = avail;
        if (w->cap <= w->len + r) bufgrow(w, w->len + r);
        const int32_t n = sys_read(f->fd, w->loc + w->len, r);
        if (n <= 0) return;
        // A "\r" that ended the previous chunk may pair with this one.
        const int32_t from = w->len > 0 ? w->len : 1;
        w->len += n;
        f->pos += n;
        if (count >= 0) return;
        const int32_t at = INSTR(crlf, 2, w->loc, w->len, from);
        if (at) {
            w->len = at - 1;
            f->pos = start + at + 1;
            sys_lseek(f->fd, f->pos, SEEK_START);
            return;
        }
        r = chunk;
    }
}

}  // namespace

Text readstr(int32_t count, Descriptor* f) {
    Descriptor* w = &workstr[WORK_LINE];
    bufinit(w, chunk);
    if (count != 0) {
        if (f->base)
            memoryread(count, f, w);
        else if (f->fd)
            fileread(count, f, w);
    }
    w->pos = w->len;
    w->loc[w->len] = 0;
    return {w->loc, w->len};
}
