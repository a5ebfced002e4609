// readline: one line typed in normal mode, without its line feed.
#include "core/app.h"
#include "keyboard.h"

// A file or pipe holds its lines back to back, and a read takes whatever is
// there: the line is read a byte at a time up to its line feed, so that the
// rest stays for the next read (and for programs that share the input).
static int32_t readuptolinefeed(char* into) {
    int32_t got = 0;
    while (got < READLINE_LIMIT) {
        const int32_t r = sys_read(hstdin, into + got, 1);
        if (r == KE_INTR) continue;
        if (r <= 0) break;
        if (into[got++] == '\n') return got - 1;
    }
    return got;
}

void readline(Descriptor* d) {
    const int32_t previous = currentmode;
    termmode(MODE_NORMAL);
    bufinit(d, READLINE_LIMIT);
    int32_t length;
    if (notaterminal) {
        length = readuptolinefeed(d->loc);
    } else {
        // The terminal hands over one edited line. Its last byte is the line
        // feed of a complete line; of a longer line it is the 128th byte,
        // and the rest goes with the mode switch below.
        const int32_t n = sys_read(hstdin, d->loc, READLINE_LIMIT);
        length = n >= 1 ? n - 1 : 0;
    }
    d->pos = d->len = length;
    d->loc[length] = 0;
    termmode(previous);
}
