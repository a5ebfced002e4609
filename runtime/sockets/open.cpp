// .Open: a listening socket on a port of every local address. A failed
// bind or listen is the result; the socket is left open either way.
#include "socket.h"

int32_t SOCKET::Open(int32_t portnumber) {
    Handle = sockcall3(SOCKOP_SOCKET, (uint16_t)Family, Type, Protocol);
    port = __builtin_bswap16((uint16_t)portnumber);
    address = 0;
    for (uint8_t& b : padding) b = 0;
    int32_t r = sockcall3(SOCKOP_BIND, Handle, sockptr(this), 16);
    if (r < 0) return r;
    r = sockcall3(SOCKOP_LISTEN, Handle, 5, 0);
    return r < 0 ? r : Handle;
}
