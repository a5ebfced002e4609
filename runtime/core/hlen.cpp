// hLEN: the length of a NUL-terminated text.
#include "descriptor.h"

int32_t hLEN(const char* p) {
    const char* q = p;
    while (*q) ++q;
    return (int32_t)(q - p);
}
