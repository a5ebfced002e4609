// sigoneshot: a handler for one delivery.
#include "core/syscall.h"
#include "sigoneshot.h"

// The kernel's old i386 sigaction record.
struct OldSigaction {
    SignalEntry handler;
    uint32_t mask;
    uint32_t flags;
    void (*restorer)();
};

int32_t sigoneshot(int32_t signo, SignalEntry entry) {
    int32_t r = syscall2(SYS_signal, signo, (int32_t)(uintptr_t)entry);
    // qemu-i386 has no signal (48); SA_RESETHAND | SA_NODEFER is the same disposition.
    if (r == KE_NOSYS) {
        OldSigaction sa = {entry, 0, 0x80000000u | 0x40000000u, nullptr};
        r = syscall3(SYS_sigaction, signo, (int32_t)(uintptr_t)&sa, 0);
    }
    return r;
}
