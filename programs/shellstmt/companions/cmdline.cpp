// cmdline: the program shellstmt starts beside itself. Prints how many
// arguments it got and each of them, its own path as argument 0.
#include "console/print.h"

int main() {
    const int32_t count = argc - 1;
    PRINT("CommandCount = ", count);
    for (int32_t i = 0; i <= count; ++i) PRINT("arg ", STR$(i), ": ", Text{argv[i], hLEN(argv[i])});
    return 0;
}
