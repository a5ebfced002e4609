// Test-only: one console operation per statement, for counting writes.
#include "console/print.h"

int main() {
    CLS();
    COLOR(14, 1);
    LOCATE(2, 3);
    PRINTON("a", COMMA, "b");
    printtext("", 0);
    PRINT();
    return 0;
}
