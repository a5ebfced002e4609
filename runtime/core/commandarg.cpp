// COMMAND$(n): one argument of the command line.
#include "app.h"
#include "command.h"

Text COMMAND$(int32_t n) {
    if (n < 0 || n >= argc || argv[n] == nullptr) return {emptytext(), 0};
    return {argv[n], hLEN(argv[n])};
}
