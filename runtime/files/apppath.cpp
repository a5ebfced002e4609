// app.path: the directory part of the path the program was started by.
#include "core/app.h"
#include "paths.h"

Text apppath() {
    const char* p = argv[0];
    int32_t k = hLEN(p);
    while (k > 0 && p[k - 1] != '/') --k;
    if (k == 0) return {emptytext(), 0};
    tempstr();
    bufinit(curtemp, k);
    bufappend(p, curtemp, k);
    return {curtemp->loc, k};
}
