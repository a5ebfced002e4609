// ftrunc: the integer part of an x87 value, toward zero.
#include "numbers.h"

long double ftrunc(long double x) { return frndmode(x, 0x0c00); }
