// strcompare: byte order of two texts, the shorter first on a tie.
#include "strfuncs.h"

int32_t strcompare(const char* a, int32_t la, const char* b, int32_t lb) {
    const int32_t n = la < lb ? la : lb;
    for (int32_t i = 0; i < n; ++i) {
        const unsigned char x = (unsigned char)a[i];
        const unsigned char y = (unsigned char)b[i];
        if (x != y) return x > y ? 1 : -1;
    }
    if (la == lb) return 0;
    return la > lb ? 1 : -1;
}
