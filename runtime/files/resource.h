// Texts embedded in the program at build time. The build takes in each
// file that tarnquil_add_program's RESOURCES names, at the start of the
// initialised data in the order given, with nothing between them; the
// program declares the ones it uses with RESOURCE(name), and extractres
// copies one into the string in curfile. Names exist only at build time: an
// undeclared one does not compile, one the build lacks does not link.
#pragma once
#include "core/app.h"

#define RESOURCE(name) extern "C" const char tqres_##name[], tqres_##name##_len[]

// The length is an absolute symbol: it arrives as an immediate.
#define EXTRACTRES(name) extractres(tqres_##name, (int32_t)(uintptr_t)tqres_##name##_len)

inline void extractres(const char* resource, int32_t length) { bufassign(resource, curfile, length); }
