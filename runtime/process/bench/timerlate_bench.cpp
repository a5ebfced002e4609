// A repeated TIMER at 50 ms for 40 expiries: prints the mean and the worst
// lateness of the routine against the schedule, in microseconds.
#include "console/keyboard.h"
#include "console/print.h"
#include "process/timer.h"

static TimerObj timer;
static int64_t armed, total, worst;
static volatile int32_t expiries;

static int64_t microseconds() {
    int32_t tv[2];
    syscall2(SYS_gettimeofday, (int32_t)(uintptr_t)tv, 0);
    return (int64_t)tv[0] * 1000000 + tv[1];
}

static void expiry() {
    const int64_t late = microseconds() - (armed + (int64_t)(expiries + 1) * 50000);
    total += late;
    if (late > worst) worst = late;
    ++expiries;
}

int main() {
    timerontimer<expiry>(&timer);
    timer.interval = 50;
    timer.repeated = 1;
    armed = microseconds();
    timerenable(1, &timer);
    while (expiries < 40) SLEEP(1);
    timerenable(0, &timer);
    PRINT(expiries, " ", (long double)total / expiries, " ", (int32_t)worst);
    return 0;
}
