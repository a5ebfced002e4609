// The standard-handle globals that every console and keyboard routine reads.
#include "app.h"

void stdinit() {
    hstdin = 0;
    hstdout = 1;
    hstderr = 2;
}
