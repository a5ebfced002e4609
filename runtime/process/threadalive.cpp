// THREADALIVE: 1 while the thread runs; an ended thread is collected.
#include "core/syscall.h"
#include "threads.h"

int32_t THREADALIVE(int32_t id) {
    if (id <= 0) return 0;  // no thread, though waitpid would find any child
    ThreadRecord* t = threadfind(id);
    if (t && t->fallback) {
        if (__atomic_load_n(&t->running, __ATOMIC_ACQUIRE)) return 1;
        threadrelease(t);
        return 0;
    }
    const int32_t r = sys_waitpid(id, nullptr, 3);  // WNOHANG | WUNTRACED
    if (r == 0) return 1;
    // A stop is reported the same way but leaves the task alive, on its stack.
    if (r == id && t && sys_waitpid(id, nullptr, 1) == KE_CHILD) threadrelease(t);
    return 0;
}
