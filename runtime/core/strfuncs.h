// String functions. Text results are temporaries (or the empty text).
#pragma once
#include <stdint.h>

#include "descriptor.h"

Text STRING$(const char* c, int32_t n);
int32_t INSTR(const char* pattern, int32_t m, const char* text, int32_t len, int32_t start);
int32_t TALLY(const char* pattern, int32_t m, const char* text, int32_t len);
int32_t strcompare(const char* a, int32_t la, const char* b, int32_t lb);
Text getfield(int32_t n, const char* delimiter, int32_t dl, const char* text, int32_t len);
Text LEFT$(int32_t n, const char* text, int32_t len);
Text RIGHT$(int32_t n, const char* text, int32_t len);
Text LTRIM$(const char* text, int32_t len);
Text RTRIM$(const char* text, int32_t len);
Text TRIM$(const char* text, int32_t len);
// MID$: count bytes from the 1-based start (compiled code passes 2147483647
// when the program gives no count); empty past the end or for count <= 0.
Text MID$(int32_t start, int32_t count, const char* text, int32_t len);
int32_t ASC(const char* text, int32_t len);  // -1 for the empty text
Text UCASE$(const char* text, int32_t len);
Text LCASE$(const char* text, int32_t len);
Text strinsert(int32_t p, const char* ins, int32_t il, const char* text, int32_t tl);

Text CHR$(int32_t n);

// The bytes LEFT$, RIGHT$ and MID$ take, as a view into the text itself:
// what those routines copy into a temporary, and what compiled code reads
// in place where the result is only looked at (compared, or ASC of it).
// A view lives as long as the text it looks into is left alone.
__attribute__((always_inline)) inline Text lefttext(int32_t n, Text t) {
    int32_t k = n < t.len ? n : t.len;
    return {t.ptr, k < 0 ? 0 : k};
}
__attribute__((always_inline)) inline Text righttext(int32_t n, Text t) {
    int32_t k = n < t.len ? n : t.len;
    if (k <= 0) return {t.ptr, 0};
    return {t.ptr + t.len - k, k};
}
__attribute__((always_inline)) inline Text midtext(int32_t start, int32_t count, Text t) {
    int32_t len = t.len < 0 ? 0 : t.len;
    if (start < 1) start = 1;
    // What is left from start on, compared before adding, so that a count
    // of 2147483647 (no count given) cannot overflow.
    int32_t k = start <= len ? len - (start - 1) : 0;
    if (count < k) k = count;
    if (k <= 0) return {t.ptr, 0};
    return {t.ptr + start - 1, k};
}

// ASC(MID$(t, start, count)) with no temporary: the byte at start, or -1
// where MID$ would be empty.
__attribute__((always_inline)) inline int32_t ascmid(int32_t start, int32_t count, Text t) {
    // MID$ of a byte or more begins at start, or at 1 for a start below it.
    if (count < 1) return -1;
    const int32_t len = t.len < 0 ? 0 : t.len;
    const uint32_t k = (uint32_t)start - 1u;
    if (__builtin_expect(k < (uint32_t)len, 1)) return (uint8_t)t.ptr[k];
    return start < 1 && len > 0 ? (uint8_t)t.ptr[0] : -1;
}

// Equality of two texts, in line: what strcompare(a, b) == 0 says.
__attribute__((always_inline)) inline bool textsame(Text a, Text b) {
    if (a.len != b.len) return false;
    for (int32_t i = 0; i < a.len; ++i)
        if (a.ptr[i] != b.ptr[i]) return false;
    return true;
}

// The same routines on (pointer, length) pairs, as compiled code passes them.
inline Text LEFT$(int32_t n, Text t) { return LEFT$(n, t.ptr, t.len); }
inline Text RIGHT$(int32_t n, Text t) { return RIGHT$(n, t.ptr, t.len); }
inline Text LTRIM$(Text t) { return LTRIM$(t.ptr, t.len); }
inline Text RTRIM$(Text t) { return RTRIM$(t.ptr, t.len); }
inline Text TRIM$(Text t) { return TRIM$(t.ptr, t.len); }
inline Text MID$(int32_t start, int32_t count, Text t) { return MID$(start, count, t.ptr, t.len); }
// The MID$ statement: count bytes of the source over the text from start
// (compiled code passes 2147483647 when no count is given).
void MIDSET(Descriptor* d, int32_t start, int32_t count, Text source);
inline int32_t ASC(Text t) { return ASC(t.ptr, t.len); }
inline Text UCASE$(Text t) { return UCASE$(t.ptr, t.len); }
inline Text LCASE$(Text t) { return LCASE$(t.ptr, t.len); }
inline int32_t INSTR(Text pattern, Text t, int32_t start) { return INSTR(pattern.ptr, pattern.len, t.ptr, t.len, start); }
inline int32_t TALLY(Text pattern, Text t) { return TALLY(pattern.ptr, pattern.len, t.ptr, t.len); }
inline int32_t strcompare(Text a, Text b) { return strcompare(a.ptr, a.len, b.ptr, b.len); }
