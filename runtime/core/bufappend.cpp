// bufappend: writes n bytes at the cursor and advances it, growing the
// buffer first when they and the NUL would not fit.
#include "descriptor.h"
#include "errors/rterror.h"
#include "heap.h"

Text bufappend(const char* source, Descriptor* d, int32_t n) {
    if (d->base == nullptr) bufinit(d, n);
    // The cursor is a plain store for the program; never write below loc.
    if (d->pos < 0) d->pos = 0;
    if (n > 0) {
        int64_t required = (int64_t)d->pos + n + 1;
        if (d->cap <= required) {
            if (required > 0x7FFFFFFF - 128) rterror(ERR_MEMORY);
            const char* old = d->loc;
            int32_t oldcap = d->cap;
            bufgrow(d, ((int32_t)required + 128) ^ 3);
            // A source inside the moved buffer is read from its copy.
            if (old && source >= old && source + n <= old + oldcap) source = d->loc + (source - old);
        }
        char* dest = d->loc + d->pos;
        if (source < dest && source + n > dest) {
            // Overlapping and below: copy from the top so no byte is read
            // after being overwritten.
            for (int32_t i = n - 1; i >= 0; --i) dest[i] = source[i];
        } else {
            memcopy(source, dest, n);
        }
        d->pos += n;
    } else if (d->len <= d->pos && d->pos >= d->cap) {
        // The terminator alone would land past the buffer.
        if (d->pos > 0x7FFFFFFF - 129) rterror(ERR_MEMORY);
        bufgrow(d, (d->pos + 1 + 128) ^ 3);
    }
    if (d->len <= d->pos) {
        d->len = d->pos;
        d->loc[d->pos] = 0;
    }
    return {d->loc, d->pos};
}
