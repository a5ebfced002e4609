// concatbegin: an empty concatenation work string, as compiled code starts one.
#include "app.h"

Descriptor* concatbegin() {
    Descriptor* c = &workstr[WORK_CONCAT];
    bufinit(c, 59);
    return c;
}
