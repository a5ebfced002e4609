// .RecvLine: bytes one receive at a time up to LF, or CR and the one byte
// after it, or the end of the stream; the line end is not kept.
#include "core/app.h"
#include "socket.h"

static char linebyte;

Text SOCKET::RecvLine(int32_t h) {
    tempstr();
    Descriptor* t = curtemp;
    bufinit(t, 250);
    while (sockcall4(SOCKOP_RECV, h, sockptr(&linebyte), 1, 0) > 0) {
        if (linebyte == '\r') {
            sockcall4(SOCKOP_RECV, h, sockptr(&linebyte), 1, 0);
            break;
        }
        if (linebyte == '\n') break;
        bufappend(&linebyte, t, 1);
    }
    return {t->loc, t->len};
}
