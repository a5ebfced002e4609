// getfield: the n-th delimited field of a text.
#include "app.h"
#include "strfuncs.h"

Text getfield(int32_t n, const char* delimiter, int32_t dl, const char* text, int32_t len) {
    const Text empty = {emptytext(), 0};
    if (len <= 0) return empty;
    int32_t first = INSTR(delimiter, dl, text, len, 1);
    if (n <= 0) {
        if (first == 0) return empty;
        n = 1;
    }
    int32_t from = 0;  // offset of the field's first byte
    int32_t next = first;
    for (int32_t k = 1; k < n; ++k) {
        if (next == 0) return empty;
        from = next - 1 + dl;
        next = INSTR(delimiter, dl, text, len, from + 1);
    }
    const int32_t size = (next ? next - 1 : len) - from;
    if (size <= 0) return empty;
    tempstr();
    bufinit(curtemp, size);
    return {bufappend(text + from, curtemp, size).ptr, size};
}
