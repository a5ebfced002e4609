// Test-only, run beside a test library ./demolib.so. With "early" it calls
// a declared routine before its declaration; otherwise it declares
// ArgsToDll, calls it with 5, 10, 20 and prints how far esp moved.
#include "console/print.h"
#include "errors/dllbind.h"

DLLROUTINE(void, HelloFromDll, ());
DLLROUTINE(void, ArgsToDll, (int32_t a, int32_t b, int32_t c));

static int32_t espbefore, espafter;

int main() {
    if (argc > 1 && argv[1][0] == 'e') {
        PRINTON("x");
        HelloFromDll();
    }
    DECLARE(ArgsToDll, "./demolib.so");
    __asm__ volatile(
        "mov %%esp, %0\n\t"
        "pushl $20\n\t"
        "pushl $10\n\t"
        "pushl $5\n\t"
        "call ArgsToDll\n\t"
        "mov %%esp, %1\n\t"
        "mov %0, %%esp"
        : "=m"(espbefore), "=m"(espafter)
        :
        : "eax", "ecx", "edx", "memory", "cc");
    PRINT("esp ", espafter - espbefore);
    return 0;
}
