// intmod: MOD, the remainder with the sign of the dividend. A zero divisor
// is a run-time error rather than the processor's trap.
#include "errors/rterror.h"
#include "numbers.h"

int32_t intmod(int32_t a, int32_t b) {
    if (b == 0) rterrormore(ERR_DIVISION);
    if (b == -1) return 0;  // idiv would trap on INT32_MIN
    return a % b;
}
