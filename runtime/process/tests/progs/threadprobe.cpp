// Test-only: runs the thread case named by its first argument and shows
// what the creator observed.
#include "console/keyboard.h"
#include "console/print.h"
#include "core/strfuncs.h"
#include "errors/rterror.h"
#include "process/shell.h"
#include "process/threads.h"
#include "process/timer.h"

static bool same(const char* a, const char* b) { return strcompare(a, hLEN(a), b, hLEN(b)) == 0; }
static bool is(const char* name) { return same(argv[1], name); }

#define THREAD(name) static int32_t __attribute__((stdcall)) name(int32_t p)

THREAD(returns) { return p; }

static volatile int32_t shared, go;

THREAD(writer) {
    SLEEP(0.2L);
    shared = p * 2;
    return 0;
}

THREAD(waitsforgo) {
    while (!go) SLEEP(0.01L);
    return p;
}

// Fills a frame of n KiB with a mark, goes deeper, and checks on the way
// back that nobody else wrote over it; in the middle, waits for the others.
static int32_t deep(int32_t mark, int32_t n, int32_t level, void (*middle)()) {
    volatile int32_t frame[256];
    for (int32_t k = 0; k < 256; ++k) frame[k] = mark + level;
    int32_t ok = level < n ? deep(mark, n, level + 1, middle) : (middle(), 1);
    for (int32_t k = 0; k < 256; ++k) ok &= frame[k] == mark + level;
    return ok;
}

static void waitgo() {
    while (!go) SLEEP(0.01L);
}
static void nothing() {}

static volatile int32_t below[2];
static bool far(uint32_t a, uint32_t b) { return (a > b ? a - b : b - a) > THREADMAP / 2; }

THREAD(stacked) {
    int32_t here;
    below[p] = (uint32_t)(uintptr_t)&here;
    return deep(p << 16, 64, 0, waitgo);
}

THREAD(slow) {
    SLEEP(0.5L);
    return p;
}

THREAD(killed) {
    syscall2(SYS_kill, sys_getpid(), 15);  // SIGTERM, to this task alone
    return p;
}

// Ended by the run-time error exit, which does not return.
THREAD(fails) {
    rterror(p, p == ERR_LIBRARY ? "lib.so" : nullptr);
}

THREAD(outlives) {
    SLEEP(0.3L);
    return p;
}

static TimerObj timer;
static volatile int32_t ticks;
static void tick() { ++ticks; }

int main() {
    if (argc < 2) return 2;
    if (is("codes")) {
        // Exit codes keep their low 8 bits, read as signed.
        static const int32_t results[] = {4, 300, 255, 0, 127, 128, -1};
        for (int32_t r : results) PRINTON(THREADWAIT(THREADSTART(returns, r)), " ");
        PRINT();
    } else if (is("shared")) {
        const int32_t id = THREADSTART(writer, 21);
        PRINT((int32_t)(id > 0), " ", THREADWAIT(id), " ", shared);
    } else if (is("alive")) {
        const int32_t id = THREADSTART(waitsforgo, 9);
        const int32_t before = THREADALIVE(id);
        go = 1;
        int32_t tries = 0;
        while (THREADALIVE(id) && ++tries < 1000) SLEEP(0.01L);
        // Collected by THREADALIVE: the exit code is gone.
        PRINT(before, " ", THREADALIVE(id), " ", THREADWAIT(id), " ", THREADWAIT(1), " ",
              THREADALIVE(1));
    } else if (is("notthreads") && argc > 2) {
        // Ids of 0 and below name no thread, though waitpid would take them
        // for any child: the running program that SHELL started stays
        // unwaited for, its exit code kept for a wait of its own.
        const int32_t child = SHELL(argv[2], 0);
        PRINTON(THREADALIVE(0), " ");
        PRINTON(THREADALIVE(-1), " ");
        PRINTON(THREADWAIT(0), " ");
        PRINTON(THREADWAIT(-1), " ");
        int32_t status = 0;
        PRINT(sys_waitpid(child, &status, 0) == child ? status >> 8 : -1);
    } else if (is("endrunning")) {
        // The ways a program ends while its thread still runs: the status
        // is the program's, never the thread's 5.
        THREADSTART(outlives, 5);
        if (argc > 2 && same(argv[2], "end")) END(3);
        if (argc > 2 && same(argv[2], "rterror")) rterror(ERR_INDEX);
        return 3;
    } else if (is("stacks")) {
        // Two threads at once, each 64 KiB deep in its own frames, while the
        // creator goes as deep on its own stack.
        const int32_t a = THREADSTART(stacked, 0);
        const int32_t b = THREADSTART(stacked, 1);
        while (!below[0] || !below[1]) SLEEP(0.01L);
        const int32_t both = THREADALIVE(a) + THREADALIVE(b);
        const int32_t mine = deep(7 << 16, 64, 0, nothing);
        go = 1;
        const int32_t ra = THREADWAIT(a), rb = THREADWAIT(b);
        int32_t here;
        const int32_t own = far(below[0], below[1]) && far(below[0], (uint32_t)(uintptr_t)&here) &&
                            far(below[1], (uint32_t)(uintptr_t)&here);
        PRINT(both, " ", mine, " ", ra, " ", rb, " ", own);
    } else if (is("interrupted")) {
        // Timer routines run while the creator waits; the wait goes on.
        timerontimer<tick>(&timer);
        timer.interval = 100;
        timer.repeated = 1;
        const int32_t id = THREADSTART(slow, 7);
        timerenable(1, &timer);
        const int32_t code = THREADWAIT(id);
        timerenable(0, &timer);
        PRINT(code, " ", (int32_t)(ticks >= 2));
    } else if (is("killed")) {
        PRINT(THREADWAIT(THREADSTART(killed, 5)));
    } else if (is("failed")) {
        // The second message is whole although the first task never
        // came back from its error exit.
        const int32_t first = THREADWAIT(THREADSTART(fails, ERR_INDEX));
        const int32_t second = THREADWAIT(THREADSTART(fails, ERR_LIBRARY));
        PRINT(first, " ", second);
    } else if (is("many")) {
        // More stacks than the address space holds, unless each is released.
        int32_t sum = 0;
        for (int32_t k = 0; k < 4000; ++k) {
            const int32_t id = THREADSTART(returns, 1);
            if (id < 0) {
                PRINT("THREADSTART ", id, " at ", k);
                return 1;
            }
            sum += k & 1 ? THREADWAIT(id) : (THREADALIVE(id) ? THREADWAIT(id) : 1);
        }
        PRINT(sum, " ", (int32_t)(threadlist == nullptr));
    } else {
        return 2;
    }
    return 0;
}
