// TIMER: seconds since boot, with the wall clock's fraction of a second.
#include "datetime.h"
#include "timecalls.h"

// gettimeofday, then sysinfo, write the same 64 bytes in turn.
static int32_t systemrecord[16];

long double TIMER() {
    sys_gettimeofday(systemrecord, nullptr);
    const long double fraction = systemrecord[1] / 1000000.0L;
    sys_sysinfo(systemrecord);
    return systemrecord[0] + fraction;
}
