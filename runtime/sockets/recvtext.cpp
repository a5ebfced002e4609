// .RecvText: up to n bytes in a temporary. A failed receive, or a limit
// below zero that the kernel would read as a huge size, is the empty text.
#include "core/app.h"
#include "socket.h"

Text SOCKET::RecvText(int32_t h, int32_t n) {
    tempstr();
    Descriptor* t = curtemp;
    bufinit(t, n);
    int32_t r = n < 0 ? 0 : sockcall4(SOCKOP_RECV, h, sockptr(t->loc), n, 0);
    if (r < 0) r = 0;
    t->loc[r] = 0;
    t->pos = t->len = r;
    return {t->loc, r};
}
