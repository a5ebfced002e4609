// PRINT's building blocks: text as given, and the line end.
#include "console.h"

void printtext(const char* text, int32_t length) {
    if (length == 0) return;
    sys_write(hstdout, text, length);
}

void printcrlf() { sys_write(hstdout, crlf, 2); }
