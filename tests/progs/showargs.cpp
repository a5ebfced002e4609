// Test-only: prints what start-up recorded: the argument count, the last
// argument and the first environment entry, one per line; then the same
// three as main received them.
#include "console/print.h"

static void printline(const char* s) { PRINT(Text{s, hLEN(s)}); }

static void show(int32_t count, char** args, char** env) {
    PRINT(count);
    printline(args[count - 1]);
    printline(env[0] ? env[0] : "(none)");
}

int main(int count, char** args, char** env) {
    show(argc, argv, envp);
    show(count, args, env);
    return 0;
}
