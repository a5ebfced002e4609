// HEX$: eight upper-case hexadecimal digits in the one static buffer.
#include "app.h"
#include "numbers.h"

Text HEX$(int32_t value) {
    uint32_t v = (uint32_t)value;
    for (int32_t i = 7; i >= 0; --i) {
        uint32_t nibble = v & 15;
        hexbuf[i] = (char)(nibble < 10 ? '0' + nibble : 'A' - 10 + nibble);
        v >>= 4;
    }
    hexbuf[8] = 0;
    return {hexbuf, 8};
}
