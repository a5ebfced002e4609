// tempstr: hands out the next slot of the eight temporary strings.
#include "app.h"

void tempstr() {
    if (curtemp < tempring || ++curtemp > tempring + 7) curtemp = tempring;
    if (curtemp->loc == nullptr) bufinit(curtemp, 128);
}
