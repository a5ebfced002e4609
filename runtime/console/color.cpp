// COLOR: foregrounds 8 to 15 are the bright forms; intensity 0 is the
// ANSI reset, which also cancels attributes set by other output.
#include "console.h"

void COLOR(int32_t foreground, int32_t background) {
    char* t = consoleconsts.color;
    int32_t f = foreground & 15;
    t[2] = f > 7 ? '1' : '0';
    t[5] = consoleconsts.digits[f & 7];
    t[8] = consoleconsts.digits[background & 7];
    sys_write(hstdout, t, sizeof consoleconsts.color);
}
