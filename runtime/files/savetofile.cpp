// SaveToFile: the text goes to a new file in the path's folder, which
// replaces the old one only once every byte is written, so a failed save
// never loses what was there. Both are named relative to the folder, so any
// path the kernel takes for the target will do.
#include "core/app.h"
#include "fsys.h"
#include "wholefile.h"

namespace {

Descriptor folder;  // the path up to and including its last "/"
char savename[24] = ".tqsave";  // then "<pid>-<n>": a name in that folder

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
        if (r == 0) return KE_NOSPC;  // nothing more will go
        done += r;
    }
    return done;
}

// The existing file written over: not atomic, a write that fails leaves
// it cut short.
int32_t inplace(int32_t dir, const char* name, const Descriptor* d) {
    const int32_t h = sys_openat(dir, name, OF_WRITE | OF_TRUNCATE, 0);
    if (h < 0) return h;
    const int32_t r = writeall(h, d->loc, d->len);
    const int32_t c = sys_close(h);
    return r >= 0 && c < 0 ? c : r;
}

// When the folder refuses the new file or the rename, a file that the user
// may write is written in place; with no file there, the refusal stands.
int32_t refused(int32_t r, int32_t dir, const char* name, const Descriptor* d) {
    if (r != KE_ACCES && r != KE_PERM) return r;
    const int32_t w = inplace(dir, name, d);
    return w == KE_NOENT ? r : w;
}

int32_t save(int32_t dir, const char* name, const Descriptor* d) {
    // Created exclusively: never someone else's file.
    char* tail = savename + 7;
    int32_t h;
    uint32_t attempt = 0;
    do {
        char* p = puthex(tail, (uint32_t)pid, 8);
        *p++ = '-';
        *puthex(p, attempt, 4) = 0;
        h = sys_openat(dir, savename, OF_WRITE | OF_CREATE | OF_EXCLUSIVE, 0777);
    } while (h == KE_EXIST && ++attempt <= 0xFFFF);
    if (h < 0) return refused(h, dir, name, d);

    int32_t r = writeall(h, d->loc, d->len);
    const int32_t c = sys_close(h);
    if (r >= 0 && c < 0) r = c;
    if (r >= 0) {
        const int32_t m = sys_renameat(dir, savename, dir, name);
        if (m >= 0) return r;
        sys_unlinkat(dir, savename);
        return refused(m, dir, name, d);
    }
    sys_unlinkat(dir, savename);
    return r;
}

}  // namespace

int32_t SaveToFile(Descriptor* d, const char* path) {
    // A string never assigned has no text: the empty path.
    if (!path) path = emptytext();
    int32_t dirlen = hLEN(path);
    while (dirlen > 0 && path[dirlen - 1] != '/') --dirlen;
    const char* name = path + dirlen;
    // Nothing to name a file by ("", "dir/"): the kernel's answer for the
    // path itself, from an open that creates nothing.
    if (!*name) return inplace(AT_CWD, path, d);
    int32_t dir = AT_CWD;
    if (dirlen > 0) {
        bufassign(path, &folder, dirlen);
        dir = sys_open(folder.loc, OF_PATH | OF_DIRECTORY, 0);
        if (dir < 0) return dir;
    }
    const int32_t r = save(dir, name, d);
    if (dir != AT_CWD) sys_close(dir);
    return r;
}
