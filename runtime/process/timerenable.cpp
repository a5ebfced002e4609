// TIMER .enabled = v: arms ITIMER_REAL, or disarms it with v = 0.
#include "core/syscall.h"
#include "timer.h"

int32_t timervalue[4];
int32_t timerprevious[4];

void timerenable(int32_t v, TimerObj* t) {
    for (int i = 0; i < 4; ++i) timervalue[i] = timerprevious[i] = 0;
    t->enabled = v;
    if (v) {
        timervalue[2] = (int32_t)(t->interval / 1000);
        timervalue[3] = (int32_t)(t->interval % 1000 * 1000);
        if (t->repeated) {
            timervalue[0] = timervalue[2];
            timervalue[1] = timervalue[3];
        }
    }
    syscall3(SYS_setitimer, 0, (int32_t)(uintptr_t)timervalue, (int32_t)(uintptr_t)timerprevious);
}
