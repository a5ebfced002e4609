// SHELL: fork, execve of the first word with the current environment, and
// in the waiting form waitpid for the child's exit code.
#include "core/app.h"
#include "shell.h"

int32_t shellstatus;

int32_t SHELL(const char* text, int32_t wait) {
    // A string variable never assigned has no text at all: it is empty.
    const int32_t n = text ? hLEN(text) : 0;
    if (n == 0) return 0;
    const int32_t words = shellsplit(text, n);
    if (words < 0) return words;
    shellstatus = 0;
    const int32_t child = sys_fork();
    if (child == 0) sys_exit(sys_execve(shellargs[0], shellargs, envp));
    // A failed fork is no process id: waitpid would take it as a group.
    if (child < 0 || wait == 0) return child;
    // A signal handler of the program may interrupt the wait, not end it.
    while (sys_waitpid(child, &shellstatus, 0) == KE_INTR) {
    }
    // A child ended by a signal reads as the shells report it, 128 + the
    // signal number, so that it is never taken for a clean exit.
    const int32_t sig = shellstatus & 0x7F;
    return (int8_t)(sig != 0 ? 128 + sig : shellstatus >> 8);
}
