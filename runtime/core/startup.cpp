// The part of start-up that C++ can say: pid, the x87 reset, the standard
// handles, the main program and the exit with its result.
#include "app.h"

int main();

extern "C" [[noreturn]] void startup() {
    pid = sys_getpid();
    __asm__ volatile("fwait\n\tfninit");
    stdinit();
    END(main());
}
