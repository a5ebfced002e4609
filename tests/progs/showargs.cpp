// Test-only: prints what start-up recorded: the argument count, the last
// argument and the first environment entry, one per line.
#include "console/print.h"

static void printline(const char* s) { PRINT(Text{s, hLEN(s)}); }

int main() {
    PRINT(argc);
    printline(argv[argc - 1]);
    printline(envp[0] ? envp[0] : "(none)");
    return 0;
}
