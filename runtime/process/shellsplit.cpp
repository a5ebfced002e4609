// shellsplit: words at blanks; a double quote opening a word lets blanks
// in, and any later quote ends the word's text.
#include "core/heap.h"
#include "shell.h"

char shellbuf[256];
char* shellargs[32];

int32_t shellsplit(const char* text, int32_t n) {
    // A cut-off command could run something else than was asked for.
    if (n > (int32_t)sizeof shellbuf - 1) return SHELL_TOOBIG;
    memfill(shellargs, sizeof shellargs, 0);
    memfill(shellbuf, sizeof shellbuf, 0);
    memcopy(text, shellbuf, n);
    int32_t words = 0;
    int32_t i = 0;
    for (;;) {
        bool quoted = false;
        if (shellbuf[i] == '"') {
            quoted = true;
            ++i;
        }
        if (words == 31) return SHELL_TOOBIG;
        // The word's first character is never a separator, even a blank.
        shellargs[words++] = shellbuf + i;
        for (;;) {
            if (++i >= n) return words;
            const char c = shellbuf[i];
            if (c == '"') {
                quoted = false;
                shellbuf[i] = 0;
            } else if (c == ' ' && !quoted) {
                shellbuf[i++] = 0;
                break;
            } else if (c == 0) {
                return words;
            }
        }
    }
}
