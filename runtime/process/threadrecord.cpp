// The records of threads not yet collected: finding one by id or by the
// stack the caller runs on, and releasing its stack once the task is gone.
#include "threads.h"

ThreadRecord* threadfind(int32_t id) {
    ThreadRecord* t = threadlist;
    while (t && t->id != id) t = t->next;
    return t;
}

ThreadRecord* threadhere() {
    const char* sp = (const char*)__builtin_frame_address(0);
    ThreadRecord* t = threadlist;
    while (t && !(sp >= t->base && sp < t->base + THREADMAP)) t = t->next;
    return t;
}

void threadrelease(ThreadRecord* t) {
    ThreadRecord** p = &threadlist;
    while (*p != t) p = &(*p)->next;
    *p = t->next;
    threadstackfree(t->base);
}
