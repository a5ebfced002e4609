// zoneoffset: seconds west of Greenwich, read anew on every call. Unit
// tests link their own definition in place of this file to choose a zone.
#include "datetime.h"
#include "timecalls.h"

static int32_t zonetime[2];
static int32_t zonerecord[2];

int32_t zoneoffset() {
    sys_gettimeofday(zonetime, zonerecord);
    return (int32_t)((uint32_t)zonerecord[0] * 60u);
}
