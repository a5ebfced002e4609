// TALLY: non-overlapping occurrences of a pattern.
#include "strfuncs.h"

int32_t TALLY(const char* pattern, int32_t m, const char* text, int32_t len) {
    int32_t count = 0;
    int32_t start = 1;
    for (;;) {
        int32_t p = INSTR(pattern, m, text, len, start);
        if (p <= 0) return count;
        ++count;
        start = p + m;
    }
}
