// readstr: a counted run of bytes or one "\r\n" line of a stream, in the
// line-input work string. A counted run of a file stream is one read. A
// line of a file stream comes out of an 8 KiB window read ahead of the
// position: the kernel's offset stays at the window's end, and filesync
// puts it back at the position before any other transfer or move.
#include "core/heap.h"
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

// The window: bytes [start, start + n) of the file of f's handle, the
// kernel's offset at start + n, f's position inside it or at its end.
struct Ahead {
    Descriptor* f;
    int32_t fd;
    int32_t start, n;
    char data[8192];
};
Ahead ahead;

void behind(Descriptor* f) {
    if (ahead.f != f) return;
    if (ahead.n && f->fd == ahead.fd) sys_lseek(f->fd, f->pos, SEEK_START);
    ahead.f = nullptr;
    ahead.n = 0;
}

void fileline(Descriptor* f, Descriptor* w) {
    if (ahead.f != f || ahead.fd != f->fd) {
        if (ahead.f) behind(ahead.f);
        filebehind = behind;
        ahead.f = f;
        ahead.fd = f->fd;
        ahead.start = f->pos;
        ahead.n = 0;
    }
    for (;;) {
        // Never past len, the size the file had when opened.
        int32_t avail = f->len - f->pos;
        if (avail <= 0) return;
        int32_t have = ahead.start + ahead.n - f->pos;
        if (have <= 0) {
            const int32_t r = sys_read(f->fd, ahead.data, avail < (int32_t)sizeof ahead.data ? avail : (int32_t)sizeof ahead.data);
            ahead.start = f->pos;
            ahead.n = r > 0 ? r : 0;
            if (r <= 0) return;
            have = r;
        }
        const char* s = ahead.data + (f->pos - ahead.start);
        if (have > avail) have = avail;
        // A "\r" that ended the window before pairs with this "\n".
        if (w->len > 0 && w->loc[w->len - 1] == '\r' && s[0] == '\n') {
            w->len -= 1;
            f->pos += 1;
            return;
        }
        const int32_t at = findcrlf(s, have);
        const int32_t take = at >= 0 ? at : have;
        if (w->cap <= w->len + take) bufgrow(w, w->len + take);
        memcopy(s, w->loc + w->len, take);
        w->len += take;
        if (at >= 0) {
            f->pos += at + 2;
            return;
        }
        f->pos += take;
    }
}

void fileread(int32_t count, Descriptor* f, Descriptor* w) {
    filesync(f);
    int32_t r = count;
    const int32_t avail = f->len - f->pos;
    if (avail <= 0) return;
    if (r > avail) r = avail;
    if (w->cap <= w->len + r) bufgrow(w, w->len + r);
    const int32_t n = sys_read(f->fd, w->loc + w->len, r);
    if (n <= 0) return;
    w->len += n;
    f->pos += n;
}

}  // namespace

Text readstr(int32_t count, Descriptor* f) {
    Descriptor* w = &workstr[WORK_LINE];
    bufinit(w, chunk);
    if (count != 0) {
        if (f->base)
            memoryread(count, f, w);
        else if (f->fd && count < 0)
            fileline(f, w);
        else if (f->fd)
            fileread(count, f, w);
    }
    w->pos = w->len;
    w->loc[w->len] = 0;
    return {w->loc, w->len};
}
