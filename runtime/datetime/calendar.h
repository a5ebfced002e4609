// Calendar arithmetic shared by the split and the join. Every year
// divisible by 4 is a leap year, 2100 included.
#pragma once
#include <stdint.h>

// Day number of 1 January of year y, counted from 1970-01-01, modulo 2^32.
// The floor division keeps years before 1970 on the same rule.
inline uint32_t yearstart(int64_t y) {
    return (uint32_t)(365 * (y - 1970) + ((y - 1969) >> 2));
}

// Days of month m (1 to 12) of year y.
inline int32_t monthlength(int32_t m, int64_t y) {
    if (m == 2) return 28 + ((y & 3) == 0);
    return 30 + ((m + (m >> 3)) & 1);  // 31 for 1 3 5 7 8 10 12
}

// Two decimal digits of v at p, v taken modulo 100.
inline void twodigits(char* p, uint32_t v) {
    v %= 100;
    p[0] = (char)('0' + v / 10);
    p[1] = (char)('0' + v % 10);
}
