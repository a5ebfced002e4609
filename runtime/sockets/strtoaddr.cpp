// .StrToAddr: the last four dot-separated numbers, each modulo 256; any
// byte but "." counts as a digit by its code, so nothing is rejected.
#include "socket.h"

int32_t SOCKET::StrToAddr(const char* t, int32_t) {
    uint32_t a = 0;
    uint8_t v = 0;
    // A string variable never assigned has no text at all: it reads as empty.
    for (; t && *t; ++t) {
        if (*t == '.') {
            a = (a + v) << 8;
            v = 0;
        } else {
            v = (uint8_t)(v * 10 + (uint8_t)*t - 48);
        }
    }
    return (int32_t)__builtin_bswap32(a + v);
}
