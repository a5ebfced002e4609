// Test-only: exitwith N [MS] ends with status N, after MS milliseconds when
// given; exitwith kill and exitwith term end by SIGKILL and SIGTERM.
#include "core/app.h"

static int32_t number(const char* a) {
    int32_t n = 0;
    while (*a >= '0' && *a <= '9') n = n * 10 + (*a++ - '0');
    return n;
}

int main() {
    const char* a = argc > 1 ? argv[1] : "0";
    if (a[0] == 'k') syscall2(SYS_kill, pid, 9);
    if (a[0] == 't') syscall2(SYS_kill, pid, 15);
    const int32_t ms = argc > 2 ? number(argv[2]) : 0;
    if (ms > 0) {
        const int32_t wait[2] = {ms / 1000, ms % 1000 * 1000000};
        sys_nanosleep(wait, nullptr);
    }
    return number(a);
}
