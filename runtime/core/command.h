// COMMANDCOUNT and COMMAND$: the program's command line as start-up kept it.
#pragma once
#include <stdint.h>
#include "descriptor.h"

// The number of arguments after the program's own path.
int32_t COMMANDCOUNT();
// Argument n, 0 being the program's path as started; the empty text for
// any n without an argument. The text is the argument itself, not a copy.
Text COMMAND$(int32_t n);
