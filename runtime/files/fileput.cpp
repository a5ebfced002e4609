// The write side of the buffer, and the END that hands the last written
// bytes to the kernel before the program ends.
#include "core/heap.h"
#include "errors/errtrap.h"
#include "filenum.h"

namespace {

// All n bytes, in as many writes as the kernel needs: 0 or its error.
int32_t writeall(int32_t fd, const char* p, int32_t n) {
    while (n > 0) {
        const int32_t w = sys_write(fd, p, n);
        if (w < 0) return w;
        if (w == 0) return KE_IO;
        p += w;
        n -= w;
    }
    return 0;
}

bool ending;

}  // namespace

int32_t filedrain(FileNumber* r) {
    const int32_t n = r->io.len;
    r->io.len = 0;
    return n > 0 ? writeall(r->f.fd, r->io.loc, n) : 0;
}

void fileput(FileNumber* r, const char* p, int32_t n) {
    if (n <= 0) return;
    if (r->state != FN_WRITING) {
        if (r->io.base == nullptr) bufinit(&r->io, FN_BUFFER);
        r->io.pos = r->io.len = 0;
        r->state = FN_WRITING;
    }
    if (r->io.len + n >= r->io.cap) {
        if (const int32_t e = filedrain(r)) fileerror(e, ERR_DEVICEIO);
    }
    if (n >= r->io.cap / 2) {
        // Longer than half the buffer: straight to the kernel.
        if (const int32_t e = writeall(r->f.fd, p, n)) fileerror(e, ERR_DEVICEIO);
    } else {
        memcopy(p, r->io.loc + r->io.len, n);
        r->io.len += n;
    }
    r->f.pos += n;
    if (r->f.pos > r->f.len) r->f.len = r->f.cap = r->f.pos;
}

void fileprint(FileNumber* r, const char* p, int32_t n) {
    int32_t i = n;
    while (i > 0 && p[i - 1] != '\n') --i;
    r->column = i > 0 ? n - i : r->column + n;
    fileput(r, p, n);
}

// Written bytes still in buffers reach their files at every end of the
// program: a program that uses files by number defines its END as a call
// of this. At a normal end a failure to write them is an error of its own
// ("Disk full"), with no handler to catch it; after a run-time error the
// first message stands.
void endfiles(int32_t n) {
    if (!ending) {
        ending = true;
        errtrap = nullptr;
        int32_t failed = 0;
        for (FileNumber& r : filenumbers) {
            if (r.kind && r.state == FN_WRITING) {
                const int32_t e = filedrain(&r);
                if (e && !failed) failed = e;
            }
        }
        if (failed && n == 0) fileerror(failed, ERR_DEVICEIO);
    }
    endexit(n);
}
