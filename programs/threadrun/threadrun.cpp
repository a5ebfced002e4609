// threadrun: routine T1 runs in a thread, reads x through its argument and
// ends with exit code 4, which the main program collects.
#include "console/keyboard.h"
#include "console/print.h"
#include "process/threads.h"

static int32_t x, i, id, code;

static int32_t __attribute__((stdcall)) T1(int32_t p) {
    SLEEP(1);
    i = *(int32_t*)(uintptr_t)p;
    PRINT("T1", COMMA, i);
    return 4;
}

int main() {
    x = 25;
    id = THREADSTART(T1, (int32_t)(uintptr_t)&x);
    code = THREADWAIT(id);
    PRINT("Exit Code of thread T1 = ", code);
    PRINT("i = ", i);
    PAUSE();
    return 0;
}
