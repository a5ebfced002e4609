// THREADWAIT: the thread's exit code as a signed 8-bit number.
#include "core/syscall.h"
#include "threads.h"

int32_t threadstatus;

int32_t THREADWAIT(int32_t id) {
    // waitpid would take 0 and below for any child of the group, such as a
    // program SHELL started without waiting: no thread has such an id.
    if (id <= 0) return 0;
    ThreadRecord* t = threadfind(id);
    if (t && t->fallback) {
        // qemu-i386's thread sends no SIGCHLD and cannot be waited for: the
        // kernel clears the word when the task has ended.
        int32_t v;
        while ((v = __atomic_load_n(&t->running, __ATOMIC_ACQUIRE)) != 0)
            syscall4(SYS_futex, (int32_t)(uintptr_t)&t->running, 0, v, 0);  // FUTEX_WAIT
        const int32_t code = (int8_t)t->exitcode;
        threadrelease(t);
        return code;
    }
    threadstatus = 0;
    int32_t r;
    // A timer or interrupt routine that ran meanwhile does not end the wait.
    do r = sys_waitpid(id, &threadstatus, 0);
    while (r == KE_INTR);
    if (r == id && t) threadrelease(t);
    return (int8_t)(threadstatus >> 8);
}
