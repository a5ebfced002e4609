// Test-only: prints what start-up recorded: the argument count, the last
// argument and the first environment entry, one per line.
#include <string.h>

#include "console/console.h"

static void printline(const char* s) {
    printtext(s, (int32_t)strlen(s));
    printcrlf();
}

int main() {
    char digits[12];
    char* p = digits + sizeof digits;
    *--p = 0;
    uint32_t n = (uint32_t)argc;
    do *--p = (char)('0' + n % 10); while (n /= 10);
    printline(p);
    printline(argv[argc - 1]);
    printline(envp[0] ? envp[0] : "(none)");
    return 0;
}
