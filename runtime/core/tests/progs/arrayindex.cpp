// Test-only: "x" without a line end, then element 10 of a 0..9 array.
#include "console/print.h"
#include "core/arrays.h"

ArrayRecord numbers;

int main() {
    numbers.U[0] = 9;
    numbers.S[0] = 4;
    arraydim(&numbers, 0);
    PRINTON("x");
    int32_t index = 10;
    *(int32_t*)arraycheck(&numbers, arrayaddr(&numbers, &index)) = 1;
    return 0;
}
