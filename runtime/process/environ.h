// The environment: ENVIR$ reads the vector that envp designates, ENVIRON
// replaces or adds entries in it. Entries are the callers' texts, in place.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "core/descriptor.h"

// The slot of the last lookup's match, or the vector's null slot.
extern char** envcursor;
// Holds the vector from the first addition on.
extern Descriptor envblock;

Text ENVIR$(const char* name, int32_t len);
// text is NAME=value or NAME value; its separator becomes "=" and the text
// itself becomes the entry, so it must outlive its use in the environment.
void ENVIRON(char* text, int32_t len);

inline Text ENVIR$(Text name) { return ENVIR$(name.ptr, name.len); }
template <size_t N>
inline Text ENVIR$(const char (&name)[N]) {
    return ENVIR$(name, (int32_t)N - 1);
}
template <size_t N>
inline void ENVIRON(char (&text)[N]) {
    ENVIRON(text, (int32_t)N - 1);
}
