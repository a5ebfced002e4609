// Thread stacks: a mapping with a guard page below it. The last one given
// back is kept for the next thread, which then starts without new mapping
// or page faults; any other is unmapped at once.
#include "core/syscall.h"
#include "threads.h"

char* threadspare;

int32_t threadstack() {
    if (char* b = threadspare) {
        threadspare = nullptr;
        return (int32_t)(uintptr_t)b;
    }
    int32_t block[6] = {0, THREADMAP, 3, 0x22, -1, 0};  // read-write, private, anonymous
    const int32_t base = sys_mmap(block);
    if (!syserr(base)) syscall3(SYS_mprotect, base, THREADGUARD, 0);
    return base;
}

void threadstackfree(char* base) {
    if (!threadspare)
        threadspare = base;
    else
        syscall2(SYS_munmap, (int32_t)(uintptr_t)base, THREADMAP);
}
