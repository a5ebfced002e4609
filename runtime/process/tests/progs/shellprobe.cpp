// Test-only: shellprobe WAIT COMMAND prints what SHELL(COMMAND, WAIT) gives.
#include "console/print.h"
#include "process/shell.h"

int main() {
    if (argc < 3) return 1;
    PRINT(SHELL(argv[2], argv[1][0] - '0'));
    return 0;
}
