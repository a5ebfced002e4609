// Test-only: exitwith N ends with status N; exitwith kill and exitwith term
// end by SIGKILL and SIGTERM.
#include "core/app.h"

int main() {
    const char* a = argc > 1 ? argv[1] : "0";
    if (a[0] == 'k') syscall2(SYS_kill, pid, 9);
    if (a[0] == 't') syscall2(SYS_kill, pid, 15);
    int32_t n = 0;
    while (*a >= '0' && *a <= '9') n = n * 10 + (*a++ - '0');
    return n;
}
