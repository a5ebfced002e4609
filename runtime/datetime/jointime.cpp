// jointime: the time value of calendar fields, modulo 2^32. DayOfWeek and
// DayOfYear are not read.
#include "calendar.h"
#include "datetime.h"

uint32_t jointime(const DateFields* f) {
    int64_t year = f->Year;
    uint32_t month = (uint32_t)f->Month - 1u;  // 0 to 11 in range
    if (month > 11) {
        // Months outside the year carry into whole years (13 is next
        // January, 0 last December), so any fields give a value at once.
        const int32_t years = f->Month >= 1 ? (int32_t)(month / 12u)
                                            : -(int32_t)((12u - (uint32_t)f->Month) / 12u);
        year += years;
        month -= 12u * (uint32_t)years;
    }
    uint32_t days = yearstart(year) + (uint32_t)f->Day - 1u;
    for (uint32_t m = 1; m <= month; ++m) days += (uint32_t)monthlength((int32_t)m, year);
    return (uint32_t)f->Second + 60u * (uint32_t)f->Minute + 3600u * (uint32_t)f->Hour +
           86400u * days;
}
