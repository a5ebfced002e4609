// datemarathon: .LoadInt of random time values up to now, then .SaveInt,
// a hundred times; a value that does not come back is reported.
#include "console/keyboard.h"
#include "console/print.h"
#include "datetime/random.h"
#include "marathon.h"

int main() {
    apptitle(literal("Tarnquil DATE Object (Linux) Marathon"));
    PRINT();
    PRINT("This program uses .LoadInt of random numbers");
    PRINT("up to current time and then .SaveInt to test");
    PRINT("for discrepancies.");
    PRINT("When a loaded value <> the saved value, we print");
    PRINT("DATE Object contents for each as a diagnostic");
    PRINT("which might indicate the nature of the fault.");
    PAUSE();
    RANDOMIZE(fround(TIMER()));
    now = (int32_t)timenow();
    for (;;) {
        loaded = fround(RND(now));
        LoadInt(&d, (uint32_t)loaded);
        saved = (int32_t)SaveInt(&d);
        if (saved != loaded) {
            differencereport();
            break;
        }
        SLEEP(0.1L);
        PRINTON(".");
        if (++count >= 100) break;
    }
    PRINT("successful tests = ", count);
    return 0;
}
