// readline: one line typed in normal mode, without its line feed.
#include "core/app.h"
#include "keyboard.h"

void readline(Descriptor* d) {
    const int32_t previous = currentmode;
    termmode(MODE_NORMAL);
    bufinit(d, 128);
    const int32_t n = sys_read(hstdin, d->loc, 128);
    // The last byte is the line feed of a complete line; of a longer line
    // it is the 128th byte, and the rest goes with the mode switch below.
    const int32_t length = n >= 1 ? n - 1 : 0;
    d->pos = d->len = length;
    d->loc[length] = 0;
    termmode(previous);
}
