// timetext: the local time of day of t as "hh:mm:ss", patched into one
// buffer that the next call overwrites; also returns the zone offset.
#include "calendar.h"
#include "core/app.h"
#include "datetime.h"

static char timebuf[9] = "00:00:00";

ZonedText timetext(uint32_t t) {
    const int32_t offset = zoneoffset();
    if ((int32_t)t <= 0) return {{emptytext(), 0}, offset};
    int32_t s = (int32_t)(t % 86400);
    if (s < offset) s += 86400;
    s -= offset;
    int32_t hour = s / 3600;
    if (hour >= 24) hour -= 24;
    twodigits(timebuf, (uint32_t)hour);
    twodigits(timebuf + 3, (uint32_t)(s % 3600 / 60));
    twodigits(timebuf + 6, (uint32_t)(s % 60));
    return {{timebuf, 8}, offset};
}

Text TIME$() { return timetext(timenow()).text; }
