// rterrors: provokes run-time errors 0 to 3 one after the other; a run
// stops at the first. Leaving a step out (as the test build does with the
// memory step, which no heap of 8 MiB can pass) shows the next error.
#include "console/keyboard.h"
#include "console/print.h"
#include "core/arrays.h"
#include "core/strfuncs.h"
#include "errors/dllbind.h"

DLLROUTINE(int32_t, GetMinnie, ());
DLLROUTINE(int32_t, GetMickey, ());

[[maybe_unused]] static Descriptor s;
static ArrayRecord numbers;
static int32_t i, x;

int main() {
    PRINT("Tarnquil(tm) Run-Time Errors Test 1.0");
    PRINT();
    PRINT("To see additional errors, common out previous errors");
    DECLARE(GetMinnie, "/usr/lib/mickey32.so");
    DECLARE(GetMickey, "/lib/libc.so.6");
#ifndef RTERRORS_WITHOUT_MEMORY_STEP
    bufassign(STRING$(space, 1000000000), &s);
#endif
    numbers.U[0] = 9;
    numbers.S[0] = 4;
    arraydim(&numbers, 0);
    i = 10;
    x = *(int32_t*)arraycheck(&numbers, arrayaddr(&numbers, &i));
    PAUSE();
    return 0;
}
