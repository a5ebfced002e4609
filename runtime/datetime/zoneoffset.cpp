// zoneoffset: seconds west of Greenwich, read anew on every call.
#include "datetime.h"

static int32_t zone[2];

int32_t zoneoffset() {
    zonerecord(zone);
    return (int32_t)((uint32_t)zone[0] * 60u);
}
