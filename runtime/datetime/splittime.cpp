// splittime: a time value as its eight calendar fields, in UTC.
#include "calendar.h"
#include "datetime.h"

void splittime(uint32_t t, DateFields* f) {
    f->Second = (int32_t)(t % 60);
    t /= 60;
    f->Minute = (int32_t)(t % 60);
    t /= 60;
    f->Hour = (int32_t)(t % 24);
    const uint32_t days = t / 24;
    f->DayOfWeek = (int32_t)((days + 4) % 7);  // 1970-01-01 was a Thursday
    // days / 365 overshoots by at most one year over the whole range.
    int32_t year = 1970 + (int32_t)(days / 365);
    while (yearstart(year) > days) --year;
    f->Year = year;
    int32_t rest = (int32_t)(days - yearstart(year));
    f->DayOfYear = rest;
    int32_t month = 1;
    for (int32_t length; rest >= (length = monthlength(month, year)); ++month) rest -= length;
    f->Month = month;
    f->Day = rest + 1;
}
