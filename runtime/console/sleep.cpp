// SLEEP: suspends the program for a number of seconds.
#include "core/app.h"
#include "core/numbers.h"
#include "keyboard.h"

int32_t sleeprequest[2];

// A store as the unit rounds: to nearest, as set at start-up. Out of range
// gives 0x80000000, which the kernel rejects as a negative time.
static int32_t fistp(long double x) {
    int32_t r;
    __asm__("fistpl %0" : "=m"(r) : "t"(x) : "st");
    return r;
}

void SLEEP(long double seconds) {
    const long double whole = ftrunc(seconds);
    sleeprequest[0] = fistp(whole);
    sleeprequest[1] = fistp((seconds - whole) * 1000000000.0L);
    sys_nanosleep(sleeprequest, nullptr);
}
