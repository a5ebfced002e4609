// THREADSTART + THREADWAIT of an empty routine, n times: prints n and the
// microseconds per pair.
#include "console/print.h"
#include "process/threads.h"

static int32_t __attribute__((stdcall)) empty(int32_t) { return 0; }

static int64_t microseconds() {
    int32_t tv[2];
    syscall2(SYS_gettimeofday, (int32_t)(uintptr_t)tv, 0);
    return (int64_t)tv[0] * 1000000 + tv[1];
}

int main() {
    const int32_t n = 1000;
    THREADWAIT(THREADSTART(empty, 0));  // the first mapping and page faults
    const int64_t t = microseconds();
    for (int32_t k = 0; k < n; ++k) THREADWAIT(THREADSTART(empty, k));
    const long double per = (long double)(microseconds() - t) / n;
    PRINT(n, " ", per);
    return 0;
}
