// bufgrow: moves the text to a block a quarter and a little larger than n.
#include "descriptor.h"
#include "errors/rterror.h"

void bufgrow(Descriptor* d, int32_t n) {
    int64_t size = ((int64_t)n + n / 4 + 16) ^ 3;
    if (size > 0x7FFFFFFF) rterror(ERR_MEMORY);
    bufrealloc(d, (int32_t)size);
}
