// Out of stack space: a procedure that may call itself checks, on entry,
// that the stack has room left, so that deep recursion is a run-time error
// (trappable) rather than a crash.
#pragma once
#include <stdint.h>

// The lowest stack address a call may reach; above every address until
// the first check works it out from the program's start (the argument
// vector lies at the stack's top) and the stack's limit, at most 8 MiB.
extern uint32_t stackfloor;
// The check behind stackcheck: "Out of stack space" when the stack is
// nearly used up: the program's own, or a thread's (of THREADSTART).
void stackcheckslow(uint32_t sp);

// The stack pointer is read as a plain value (no frame address taken), so
// that a procedure keeps the optimizations of one without the check: its
// calls of itself made into loops where they can be.
inline void stackcheck() {
    uint32_t sp;
    __asm__("movl %%esp, %0" : "=r"(sp));
    if (__builtin_expect(sp < stackfloor, 0)) stackcheckslow(sp);
}
