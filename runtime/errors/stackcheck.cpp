// stackcheckslow: the stack's floor, worked out once, and the error.
#include "stackcheck.h"

#include "core/app.h"
#include "rterror.h"

// One compare on every call: the first one always takes the slow way.
uint32_t stackfloor = ~0u;

namespace {

const uint32_t most = 8u << 20;      // what a stack may use at most
const uint32_t reserve = 256u << 10; // left for the runtime's own calls
const uint32_t nearby = 64u << 20;   // below the floor and still the program's stack
const uint32_t threadreserve = 64u << 10;  // of a thread's stack, left for the error exit

uint32_t stacktop;

}  // namespace

// The lowest usable address of the thread stack sp lies in, or 0: defined
// where THREADSTART is, so that only a program with threads links it.
extern "C" uint32_t threadstackfloor(uint32_t sp) __attribute__((weak));

void stackcheckslow(uint32_t sp) {
    if (stackfloor == ~0u) {
        uint32_t limit[2] = {most, most};
        syscall2(SYS_ugetrlimit, 3 /* RLIMIT_STACK */, (int32_t)(uintptr_t)limit);
        const uint32_t size = limit[0] < most ? limit[0] : most;
        // The argument vector lies at the top; without one (a library
        // caller) the first check's own frame stands for it.
        stacktop = argv ? (uint32_t)(uintptr_t)argv : sp;
        stackfloor = stacktop - size + reserve;
    }
    // A thread's stack, wherever it was mapped (it may lie just below the
    // program's own): its own floor, above its guard page.
    if (threadstackfloor) {
        if (const uint32_t floor = threadstackfloor(sp)) {
            if (sp < floor + threadreserve) rterroradded(ERR_STACK);
            return;
        }
    }
    if (sp < stackfloor && stackfloor - sp < nearby) rterroradded(ERR_STACK);
}
