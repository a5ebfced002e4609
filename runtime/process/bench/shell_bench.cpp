// shell_bench N: SHELL of /bin/true, waiting, N times.
#include "core/app.h"
#include "process/shell.h"

int main() {
    int32_t n = 0;
    for (const char* a = argc > 1 ? argv[1] : ""; *a >= '0' && *a <= '9'; ++a) n = n * 10 + (*a - '0');
    for (int32_t i = 0; i < n; ++i) SHELL("/bin/true", 1);
    return 0;
}
