// Clock values, the calendar split and join, the time and date texts and
// TIMER. A time value is unsigned seconds since 1970-01-01 UTC.
#pragma once
#include <stdint.h>

#include "core/descriptor.h"

// The eight calendar fields, in this order; also the DATE object's record.
struct DateFields {
    int32_t Second;
    int32_t Minute;
    int32_t Hour;
    int32_t Day;
    int32_t Month;
    int32_t Year;
    int32_t DayOfWeek;  // 0 = Sunday
    int32_t DayOfYear;  // 0 = 1 January
};
static_assert(sizeof(DateFields) == 32, "eight 32-bit fields");

// The time of day of t and the zone offset used (seconds west of UTC).
struct ZonedText {
    Text text;
    int32_t offset;
};

uint32_t timenow();
// Seconds west of Greenwich: the kernel's minutes west times 60, modulo 2^32.
int32_t zoneoffset();
// The kernel's zone record: minutes west of Greenwich, then the
// daylight-saving type (not read).
void zonerecord(int32_t* record);
void splittime(uint32_t t, DateFields* f);
// Modulo 2^32; Month outside 1 to 12 carries into whole years, the other
// fields count linearly. DayOfWeek and DayOfYear are not read.
uint32_t jointime(const DateFields* f);
// The texts are empty for t <= 0 as a signed number; each lives in one
// buffer that the next call patches.
ZonedText timetext(uint32_t t);
Text datetext(uint32_t t);
Text TIME$();
Text DATE$();
long double TIMER();
