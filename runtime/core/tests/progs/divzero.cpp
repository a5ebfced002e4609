// Test-only: "x" without a line end, then 7 \ 0 with the divisor read at
// run time.
#include "console/print.h"
#include "core/numbers.h"

int main() {
    PRINTON("x");
    volatile int32_t zero = 0;
    return intdiv(7, zero);
}
