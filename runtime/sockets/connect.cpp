// .Connect and .Bind: the record's address from a dotted text; the text
// 255.255.255.255 means no address and reaches no system call.
#include "socket.h"

static int32_t sockaddress(SOCKET* s, const char* t, int32_t len, int32_t portnumber, int32_t op,
                           int32_t h) {
    int32_t a = SOCKET::StrToAddr(t, len);
    if (a == -1) return -1;
    s->address = (uint32_t)a;
    s->port = __builtin_bswap16((uint16_t)portnumber);
    for (uint8_t& b : s->padding) b = 0;
    return sockcall3(op, h, sockptr(s), 16);
}

int32_t SOCKET::Connect(int32_t h, const char* t, int32_t len, int32_t portnumber) {
    return sockaddress(this, t, len, portnumber, SOCKOP_CONNECT, h);
}

int32_t SOCKET::Bind(int32_t h, const char* t, int32_t len) {
    return sockaddress(this, t, len, 0, SOCKOP_BIND, h);
}
