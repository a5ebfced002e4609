// Calls a declared routine of the library argv[1] 10,000,000 times and
// prints the process CPU time the calls took, in microseconds, then the
// result.
#include "console/print.h"
#include "errors/dllbind.h"

DLLROUTINE(int32_t, Next, (int32_t x));

// clock_gettime(CLOCK_PROCESS_CPUTIME_ID): other work on the machine
// disturbs CPU time less than wall time.
static int32_t now() {
    int32_t ts[2];
    syscall2(265, 2, (int32_t)(uintptr_t)ts);
    return ts[0] * 1000000 + ts[1] / 1000;
}

int main() {
    DECLARE(Next, argv[1]);
    int32_t x = 0;
    int32_t start = now();
    for (int32_t i = 0; i < 10000000; ++i) x = Next(x);
    PRINT(now() - start, " ", x);
    return 0;
}
