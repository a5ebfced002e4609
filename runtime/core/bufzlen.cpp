// bufzlen: takes the length of text a system call left in the buffer.
#include "descriptor.h"

Text bufzlen(Descriptor* d) {
    int32_t n = d->loc ? hLEN(d->loc) : 0;
    d->pos = d->len = n;
    return {d->loc, n};
}
