// LINE INPUT #: a line ended by LF or CR LF, taken from the buffer a block
// at a time. The bytes are copied into a work buffer in the same pass that
// looks for the LF, and the variable takes that buffer only once the line
// is whole (its old buffer becomes the work buffer): a failure on the way
// (no memory to grow for a long line, a failed read) leaves the variable
// as it was, and a trapped one gives the file back its position at the
// line's start, so that the handler finds no half-read line anywhere.
#include "filenum.h"
#include "fsys.h"

namespace {

typedef uint32_t __attribute__((may_alias, aligned(1))) word32;

// Copies s[0, n) to d up to the first LF: its index, or -1 when there is
// none (all n copied). Four bytes at a time while none of them is an LF.
int32_t copyline(const char* s, char* d, int32_t n) {
    int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const uint32_t w = *(const word32*)(s + i);
        const uint32_t x = w ^ 0x0A0A0A0Au;
        if ((x - 0x01010101u) & ~x & 0x80808080u) break;
        *(word32*)(d + i) = w;
    }
    for (; i < n; ++i) {
        if (s[i] == '\n') return i;
        d[i] = s[i];
    }
    return -1;
}

Descriptor work;        // the line being read
FileNumber* reading;    // the number whose line is half read, or 0
int32_t linestart;      // where in its file that line starts
// A work buffer larger than this goes back once the line is taken.
const int32_t keepwork = 65536;

}  // namespace

// The trapping error exit calls this (linked weakly) before the handler
// runs: the half-read line is given back whole, and the memory it took.
void lineinputundo() {
    FileNumber* r = reading;
    if (!r) return;
    reading = nullptr;
    bufrelease(&work);
    sys_lseek(r->f.fd, linestart, SEEK_START);
    r->f.pos = linestart;
    r->io.pos = r->io.len = 0;
    r->state = FN_IDLE;
}

void LINEINPUTFILE(int32_t n, Descriptor* var) {
    FileNumber* r = fileforread(n);
    Descriptor* io = &r->io;
    if (r->state != FN_READING || io->pos >= io->len) {
        if (filefill(r) == 0) rterroradded(ERR_PASTEND);
    }
    if (work.base == nullptr || work.cap > keepwork) bufinit(&work, 59);
    reading = r;
    linestart = r->f.pos;
    int32_t len = 0;
    for (;;) {
        const int32_t avail = io->len - io->pos;
        if (avail == 0) {
            if (filefill(r) == 0) break;  // a last line without a line end
            continue;
        }
        const int32_t room = work.cap - len - 1;
        if (room <= 0) {
            work.len = len;
            bufgrow(&work, work.cap);
            continue;
        }
        const int32_t take = avail < room ? avail : room;
        const int32_t at = copyline(io->loc + io->pos, work.loc + len, take);
        if (at >= 0) {
            len += at;
            io->pos += at + 1;
            r->f.pos += at + 1;
            // CR LF: the CR may have come at the end of the block before.
            if (len > 0 && work.loc[len - 1] == '\r') --len;
            break;
        }
        len += take;
        io->pos += take;
        r->f.pos += take;
    }
    reading = nullptr;
    work.loc[len] = 0;
    // The variable takes the line's buffer; its own is the next work buffer.
    char* const loc = var->loc;
    char* const base = var->base;
    const int32_t cap = var->cap;
    var->loc = work.loc;
    var->base = work.base;
    var->cap = work.cap;
    var->pos = var->len = len;
    work.loc = loc;
    work.base = base;
    work.cap = cap;
    work.pos = work.len = 0;
    if (work.cap > keepwork) bufrelease(&work);
}
