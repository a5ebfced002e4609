// The runtime's block of the App record. The link places it right after the
// program's signature and name; this file is built without top-level
// reordering so the variables lie in the order written here.
#include "app.h"

// An explicit alignment also stops the compiler padding arrays to 32 bytes.
#define APPDATA __attribute__((section(".tqapp"), aligned(4)))
#define APPTEXT __attribute__((section(".tqapp"), aligned(1)))

APPDATA Descriptor* curtemp;
APPDATA Descriptor workstr[4];
APPDATA Descriptor tempring[8];
APPDATA Descriptor* curfile;
APPDATA Descriptor* curfilefn;
APPDATA char crlf[4] = "\r\n";
APPTEXT char comma[2] = ",";
APPTEXT char space[2] = " ";
APPTEXT char tab[2] = "\t";
APPTEXT char quote[2] = "\"";
APPDATA int32_t argc;
APPDATA char** argv;
APPDATA char** envp;
APPDATA int32_t pid;
APPDATA int32_t hstdin;
APPDATA int32_t hstdout;
APPDATA int32_t hstderr;
APPDATA char hexbuf[12];
APPDATA int32_t numscratch[2];
APPDATA char appico[16] = "AppIco";
