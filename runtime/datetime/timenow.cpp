// timenow: the current time value, straight from the kernel.
#include "datetime.h"
#include "timecalls.h"

uint32_t timenow() { return (uint32_t)sys_time(nullptr); }
