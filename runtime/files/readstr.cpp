// readstr: a counted run of bytes or one "\r\n" line of a stream, in the
// line-input work string. A file stream reads 224-byte chunks straight
// into it and gives back what follows the line with one lseek.
#include "fileobj.h"
#include "fsys.h"

namespace {

const int32_t chunk = 224;

typedef uint32_t __attribute__((may_alias, aligned(1))) word32;

// Index of the first "\r\n" in s[0, n), or -1. Lines are long and CRs
// rare, so four bytes at a time are passed over while none is a CR.
int32_t findcrlf(const char* s, int32_t n) {
    int32_t i = 0;
    while (i + 1 < n) {
        for (; i + 4 <= n; i += 4) {
            const uint32_t x = *(const word32*)(s + i) ^ 0x0D0D0D0Du;
            if ((x - 0x01010101u) & ~x & 0x80808080u) break;
        }
        while (i + 1 < n && s[i] != '\r') ++i;
        if (i + 1 >= n) break;
        if (s[i + 1] == '\n') return i;
        ++i;
    }
    return -1;
}

void memoryread(int32_t count, Descriptor* f, Descriptor* w) {
    if (f->pos < 0) f->pos = 0;
    const int32_t avail = f->len - f->pos;
    if (avail <= 0) return;
    const char* s = f->loc + f->pos;
    int32_t take = count > 0 && count < avail ? count : avail;
    int32_t skip = take;
    if (count < 0) {
        const int32_t at = findcrlf(s, avail);
        if (at >= 0) take = at, skip = at + 2;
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
        const int32_t from = w->len > 0 ? w->len - 1 : 0;
        w->len += n;
        f->pos += n;
        if (count >= 0) return;
        int32_t at = findcrlf(w->loc + from, w->len - from);
        if (at >= 0) {
            at += from;
            w->len = at;
            f->pos = start + at + 2;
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
