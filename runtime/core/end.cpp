// END: the exit of the program as a whole, from the main body, its return
// and the run-time error exit.
#include "app.h"

// Linked with the thread routines: ends the whole group when the caller is
// the main task and a thread of the qemu-i386 fallback still runs, where
// exit would end the main task alone and leave the thread's result as the
// process's status. Returns otherwise.
extern "C" __attribute__((weak, visibility("hidden"))) void threadgroupexit(int32_t status);

// A program that uses files by number defines an END of its own, which
// writes out their buffers first and then exits through endexit, this
// END's other name.
__attribute__((weak)) void END(int32_t n) {
    if (threadgroupexit) threadgroupexit(n);
    sys_exit(n);
}

extern "C" void endexit(int32_t n) __attribute__((alias("_Z3ENDi")));
