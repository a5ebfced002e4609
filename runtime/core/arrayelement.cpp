// arrayelement: an element's address, checked, for compiled code. An array
// whose DIM has not run has no elements (and no element size yet, which
// arraycheck would need): every index of it is out of range.
#include "arrays.h"
#include "errors/rterror.h"

char* arrayelement(ArrayRecord* a, const int32_t* indexes) {
    if (a->len <= 0) rterror(ERR_INDEX);
    return arraycheck(a, arrayaddr(a, indexes));
}
