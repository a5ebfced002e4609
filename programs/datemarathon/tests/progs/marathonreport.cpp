// Drives datemarathon's difference report with two values that differ,
// which a correct jointime never produces: 2000-02-29 loaded, 2000-03-01
// saved, after 42 successful tests.
#include "console/print.h"
#include "../../marathon.h"

int main() {
    count = 42;
    loaded = 951782400;
    LoadInt(&d, (uint32_t)loaded);
    saved = 951868800;
    differencereport();
    PRINT("successful tests = ", count);
    return 0;
}
