// datemarathon's report subroutines.
#include "console/keyboard.h"
#include "console/print.h"
#include "marathon.h"

DATE d;
int32_t now, loaded, saved, count;

void printobject() {
    COLOR(11, 0);
    PRINT("Read DATE Object info");
    COLOR(7, 0);
    PRINT("Year         ", d.Year);
    PRINT("Month        ", d.Month);
    PRINT("Day          ", d.Day);
    PRINT("Hour         ", d.Hour);
    PRINT("Minute       ", d.Minute);
    PRINT("Second       ", d.Second);
    PRINT("DayOfWeek    ", d.DayOfWeek);
    PRINT("DayOfYear    ", d.DayOfYear);
}

void differencereport() {
    apptitle(literal(".LoadInt/.SaveInt difference:"));
    PRINT("successful tests = ", count);
    COLOR(10, 0);
    PRINT("Loaded value = ", loaded);
    COLOR(7, 0);
    printobject();
    COLOR(10, 0);
    PRINT("Saved value  = ", saved);
    COLOR(7, 0);
    LoadInt(&d, (uint32_t)saved);
    printobject();
    PAUSE();
}
