// .AddrToStr: dotted decimal of an address number, first octet in its
// lowest byte, without leading zeros.
#include "core/heap.h"
#include "socket.h"

Text SOCKET::AddrToStr(int32_t n) {
    memfill(addrtext, 16, 0);
    uint32_t v = (uint32_t)n;
    char* p = addrtext;
    for (int32_t i = 0; i < 4; ++i, v >>= 8) {
        uint32_t b = v & 255, hundreds = b / 100, tens = b / 10 % 10;
        if (hundreds) *p++ = (char)('0' + hundreds);
        if (hundreds || tens) *p++ = (char)('0' + tens);
        *p++ = (char)('0' + b % 10);
        if (i < 3) *p++ = '.';
    }
    return {addrtext, (int32_t)(p - addrtext)};
}
