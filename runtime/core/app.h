// Start-up globals, the runtime's text constants and END.
#pragma once
#include <stdint.h>

#include "descriptor.h"
#include "syscall.h"

extern int32_t argc;
extern char** argv;
extern char** envp;
extern int32_t pid;
extern int32_t hstdin;
extern int32_t hstdout;
extern int32_t hstderr;

// Text constants of the App record. crlf is "\r\n" and two NULs; the
// empty text is its third byte.
extern char crlf[4];
extern char comma[2];
extern char space[2];
extern char tab[2];
extern char quote[2];
inline const char* emptytext() { return crlf + 2; }

// The temporary ring and the work strings.
extern Descriptor* curtemp;
extern Descriptor workstr[4];
// What the work strings are for: keyboard line input (and the other line
// reads), and compiled concatenations.
enum : int32_t { WORK_LINE = 0, WORK_CONCAT = 1 };
extern Descriptor tempring[8];
// The current-FILE pointers: compiled code stores the object that a member
// statement (curfile) or a member inside an expression (curfilefn) uses.
extern Descriptor* curfile;
extern Descriptor* curfilefn;

extern char hexbuf[12];
extern int32_t numscratch[2];
extern char appico[16];

void stdinit();

// END n: ends the process at once, touching nothing.
[[noreturn]] void END(int32_t n = 0);
// The exit behind END, for a program's END that does more first.
extern "C" [[noreturn]] void endexit(int32_t n);
