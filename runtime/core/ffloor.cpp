// ffloor: the largest whole number not above an x87 value (INT).
#include "numbers.h"

long double ffloor(long double x) { return frndmode(x, 0x0400); }
