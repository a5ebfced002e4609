// SortLines: dirfunc's own selection sort of the lines of s$.
#pragma once
#include "core/descriptor.h"

extern Descriptor s$;  // the list to sort, each line ended by "\r\n"

// The sorted list, in the function's result string.
Text SortLines();
