// INSTR: 1-based position of a pattern at or after a start position.
#include "strfuncs.h"

int32_t INSTR(const char* pattern, int32_t m, const char* text, int32_t len, int32_t start) {
    if (m <= 0 || start < 1 || start > len || len - start + 1 < m) return 0;
    // A candidate beyond last would need bytes past the end of the text.
    const int32_t last = len - m;
    for (int32_t i = start - 1; i <= last; ++i) {
        if (text[i] != pattern[0]) continue;
        int32_t k = 1;
        while (k < m && text[i + k] == pattern[k]) ++k;
        if (k == m) return i + 1;
    }
    return 0;
}
