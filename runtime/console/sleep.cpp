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
    int32_t s = fistp(whole);
    int32_t ns = fistp((seconds - whole) * 1000000000.0L);
    // A fraction just below 1 rounds to a whole second, which the kernel
    // refuses as nanoseconds.
    if (ns == 1000000000) {
        if (s != INT32_MAX) ++s, ns = 0;
        else --ns;
    }
    sleeprequest[0] = s;
    sleeprequest[1] = ns;
    sys_nanosleep(sleeprequest, nullptr);
}
