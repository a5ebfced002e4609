// LOCATE: "ESC[row;colH", clamped to 43 rows and 80 columns. Values below 0
// have no place on screen; they are sent as 0, which terminals treat as 1.
#include "console.h"

static char* putnum(char* p, int32_t v) {
    if (v < 0) v = 0;
    if (v >= 10) *p++ = (char)('0' + v / 10);
    *p++ = (char)('0' + v % 10);
    return p;
}

void LOCATE(int32_t row, int32_t column) {
    if (row > 43) row = 43;
    if (column > 80) column = 80;
    char* p = putnum(locatebuf + 2, row);
    *p++ = ';';
    p = putnum(p, column);
    *p++ = 'H';
    sys_write(hstdout, locatebuf, (int32_t)(p - locatebuf));
}
