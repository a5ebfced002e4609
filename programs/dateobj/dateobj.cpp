// dateobj: the system's own date next to every clock function, then each
// member of the DATE object.
#include "console/keyboard.h"
#include "console/print.h"
#include "datetime/dateobject.h"
#include "process/shell.h"

// Program variables, zero like compiled globals.
static DATE d;
static int32_t t;

static void heading(const char* s) {
    COLOR(10, 0);
    PRINT(Text{s, hLEN(s)});
    COLOR(7, 0);
}

static void report() {
    COLOR(11, 0);
    PRINT("Read DATE Object info");
    COLOR(7, 0);
    PRINT("Year         ", STR$(d.Year));
    PRINT("Month        ", STR$(d.Month));
    PRINT("Day          ", STR$(d.Day));
    PRINT("Hour         ", STR$(d.Hour));
    PRINT("Minute       ", STR$(d.Minute));
    PRINT("Second       ", STR$(d.Second));
    PRINT("DayOfWeek    ", STR$(d.DayOfWeek));
    PRINT("DayOfYear    ", STR$(d.DayOfYear));
}

int main() {
    apptitle({"Tarnquil DATE Object (Linux)", 28});
    SHELL("/bin/date", 1);
    PRINT("time$ = ", TIME$());
    PRINT("timer = ", STR$(TIMER()));
    PRINT("time  = ", STR$((int32_t)timenow()));
    PRINT("date$ = ", DATE$());

    heading(".Update gets local time in DATE Object members");
    Update(&d);
    report();
    PAUSE();

    heading(".UpdateUTC gets UTC time in DATE Object members");
    UpdateUTC(&d);
    report();
    PAUSE();

    heading(".SaveInt saves DATE contents to time integer");
    t = (int32_t)SaveInt(&d);
    PRINT("time  = ", STR$(t));

    heading(".LoadInt loads a time integer to DATE Object");
    LoadInt(&d, (uint32_t)t);
    report();
    PAUSE();

    heading("Now we write to DATE Object members");
    d.Year = 1999;
    d.Month = 12;
    d.DayOfWeek = 5;
    d.Day = 31;
    d.Hour = 23;
    d.Minute = 59;
    d.Second = 59;
    d.DayOfYear = 365;
    report();
    return 0;
}
