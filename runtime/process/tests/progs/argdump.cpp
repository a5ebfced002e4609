// Test-only: what a started program received. The argument count on a
// line, then every argument and every environment entry, each ended by NUL.
#include "console/print.h"

static void dump(const char* s) { printtext(s, hLEN(s) + 1); }

int main() {
    PRINT(argc);
    for (int32_t i = 0; i < argc; ++i) dump(argv[i]);
    for (char** e = envp; *e; ++e) dump(*e);
    return 0;
}
