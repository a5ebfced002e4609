// zonerecord: the kernel's zone, as gettimeofday fills it. A file of its
// own, so that unit tests can link a zone of their choosing in its place
// and still see zoneoffset's own arithmetic.
#include "datetime.h"
#include "timecalls.h"

static int32_t zonetime[2];

void zonerecord(int32_t* record) { sys_gettimeofday(zonetime, record); }
