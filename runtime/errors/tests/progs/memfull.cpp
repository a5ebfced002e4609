// Test-only: prints "abc" without a line end, optionally switches the
// terminal to raw mode ("raw" argument), then takes 1 MiB blocks, printing a
// dot for each, until the heap gives out.
#include "console/console.h"
#include "console/keyboard.h"
#include "core/heap.h"

int main() {
    printtext("abc", 3);
    if (argc > 1 && argv[1][0] == 'r') termmode(MODE_RAW);
    for (;;) {
        memalloc(1 << 20);
        printtext(".", 1);
    }
}
