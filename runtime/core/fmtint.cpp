// fmtint and fmtuint: the decimal text of a signed or unsigned 32-bit word.
#include "numbers.h"

void fmtuint(uint32_t value, char* destination) {
    char* out = destination;
    bool started = false;
    for (uint32_t divisor = 1000000000; divisor >= 10; divisor /= 10) {
        uint32_t digit = value / divisor;
        value %= divisor;
        if (digit != 0 || started) {
            *out++ = (char)('0' + digit);
            started = true;
        }
    }
    *out++ = (char)('0' + value);
    *out = 0;
}

void fmtint(int32_t value, char* destination) {
    uint32_t magnitude = (uint32_t)value;
    if (value < 0) {
        *destination++ = '-';
        magnitude = 0u - magnitude;  // -2147483648 keeps its full magnitude
    }
    fmtuint(magnitude, destination);
}
