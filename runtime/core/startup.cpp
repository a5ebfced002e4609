// The part of start-up that C++ can say: pid, the x87 reset, the standard
// handles, the main program and the exit with its result.
#include "app.h"

// main is called as a C start-up calls it, so that it may be declared with
// no parameters, with (argc, argv) or with (argc, argv, envp): the caller
// removes the arguments, and a main that takes fewer never reads the rest.
int main(int, char**, char**);

extern "C" [[noreturn]] void startup() {
    pid = sys_getpid();
    __asm__ volatile("fwait\n\tfninit");
    stdinit();
    END(main(argc, argv, envp));
}
