// SHELL: runs a program as a child, the command split into words by the
// runtime itself; no search path and no command interpreter.
#pragma once
#include <stdint.h>

#include "core/syscall.h"

// A command too long or of too many words: the kernel's own "too big".
enum : int32_t { SHELL_TOOBIG = KE_2BIG };

// The command's words, cut in place in shellbuf; shellargs ends with a null.
extern char shellbuf[256];
extern char* shellargs[32];
extern int32_t shellstatus;

// Splits the n bytes of text into shellbuf and shellargs: the word count,
// or SHELL_TOOBIG when the text or its words do not fit.
int32_t shellsplit(const char* text, int32_t n);

// wait 0: the child's id at once; otherwise its exit code as a signed
// byte (a start failure comes back as the negative error, a child ended by
// signal s as 128 + s: SIGKILL gives -119). An empty
// command is 0, one that does not fit SHELL_TOOBIG; neither starts anything.
int32_t SHELL(const char* text, int32_t wait);

inline int32_t sys_fork() { return syscall0(SYS_fork); }
inline int32_t sys_execve(const char* path, char* const* argv, char* const* envp) {
    return syscall3(SYS_execve, (int32_t)(uintptr_t)path, (int32_t)(uintptr_t)argv,
                    (int32_t)(uintptr_t)envp);
}
