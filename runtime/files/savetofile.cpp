// SaveToFile: the text goes to a new file beside the path, which replaces
// the old one only once every byte is written, so a failed save never
// loses what was there.
#include "core/app.h"
#include "fsys.h"
#include "wholefile.h"

namespace {

Descriptor savename;

const char hexdigits[] = "0123456789abcdef";

char* puthex(char* p, uint32_t v, int32_t digits) {
    for (int32_t i = digits - 1; i >= 0; --i, v >>= 4) p[i] = hexdigits[v & 15];
    return p + digits;
}

int32_t writeall(int32_t h, const char* p, int32_t n) {
    int32_t done = 0;
    while (done < n) {
        const int32_t r = sys_write(h, p + done, n - done);
        if (r < 0) return r;
        if (r == 0) return -28;  // ENOSPC: nothing more will go
        done += r;
    }
    return done;
}

}  // namespace

int32_t SaveToFile(Descriptor* d, const char* path) {
    int32_t dirlen = hLEN(path);
    while (dirlen > 0 && path[dirlen - 1] != '/') --dirlen;
    // "<dir>.tqsave<pid>-<n>": created exclusively, never someone else's.
    bufinit(&savename, dirlen + 20);
    bufappend(path, &savename, dirlen);
    bufappend(".tqsave", &savename, 7);
    char* tail = savename.loc + savename.len;
    int32_t h;
    uint32_t attempt = 0;
    do {
        char* p = puthex(tail, (uint32_t)pid, 8);
        *p++ = '-';
        *puthex(p, attempt, 4) = 0;
        h = sys_open(savename.loc, OF_WRITE | OF_CREATE | OF_EXCLUSIVE, 0777);
    } while (h == KE_EXIST && ++attempt <= 0xFFFF);
    if (h < 0) return h;

    int32_t r = writeall(h, d->loc, d->len);
    const int32_t c = sys_close(h);
    if (r >= 0 && c < 0) r = c;
    if (r >= 0) {
        const int32_t m = sys_rename(savename.loc, path);
        if (m < 0) r = m;
    }
    if (r < 0) sys_unlink(savename.loc);
    return r;
}
