// arraycheck: the bounds check of an element address.
#include "arrays.h"
#include "errors/rterror.h"

char* arraycheck(ArrayRecord* a, char* address) {
    int32_t offset = (int32_t)((uint32_t)(uintptr_t)address - (uint32_t)(uintptr_t)a->loc);
    // The whole element must lie inside: an index whose offset wrapped can
    // land just before the end with the element running past it.
    if (offset < 0 || (int64_t)offset + a->S[0] > a->len) rterror(ERR_INDEX);
    a->pos = offset + a->S[0];
    return address;
}
