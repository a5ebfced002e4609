// bufassign: replaces the text, reusing the buffer that is there.
#include "descriptor.h"

Text bufassign(const char* source, Descriptor* d, int32_t n) {
    d->pos = d->len = 0;
    return bufappend(source, d, n);
}
