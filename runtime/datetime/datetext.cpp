// datetext: the local date of t as "mm/dd/yy", patched into one buffer that
// the next call overwrites.
#include "calendar.h"
#include "core/app.h"
#include "datetime.h"

static char datebuf[9] = "00/00/00";
static DateFields datescratch;

Text datetext(uint32_t t) {
    if ((int32_t)t <= 0) return {emptytext(), 0};
    t -= (uint32_t)timetext(t).offset;
    if ((int32_t)t <= 0) return {emptytext(), 0};
    splittime(t, &datescratch);
    twodigits(datebuf, (uint32_t)datescratch.Month);
    twodigits(datebuf + 3, (uint32_t)datescratch.Day);
    int32_t year = datescratch.Year - 2000;
    if (year < 0) year += 100;
    twodigits(datebuf + 6, (uint32_t)year);
    return {datebuf, 8};
}

Text DATE$() { return datetext(timenow()); }
