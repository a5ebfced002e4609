// intdiv: integer division (\), truncating. A zero divisor is a run-time
// error rather than the processor's trap; INT32_MIN \ -1 gives INT32_MIN.
#include "errors/rterror.h"
#include "numbers.h"

int32_t intdiv(int32_t a, int32_t b) {
    if (b == 0) rterrormore(ERR_DIVISION);
    if (b == -1) return (int32_t)(0u - (uint32_t)a);  // idiv would trap on INT32_MIN
    return a / b;
}
