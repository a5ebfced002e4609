// .Checksum: the folded 16-bit one's-complement sum of little-endian words,
// not complemented; an odd last byte is a word with a zero high byte.
#include "socket.h"

int32_t SOCKET::Checksum(const void* p, int32_t n) {
    const uint8_t* b = (const uint8_t*)p;
    uint32_t sum = 0;
    for (; n >= 2; n -= 2, b += 2) sum += (uint32_t)(b[0] | b[1] << 8);
    if (n == 1) sum += b[0];
    sum = (sum & 0xFFFF) + (sum >> 16);
    sum = (sum & 0xFFFF) + (sum >> 16);
    return (int32_t)sum;
}
