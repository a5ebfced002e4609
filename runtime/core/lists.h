// Strings used as lists: each item is followed by "\r\n"; items are
// numbered from 0. A final item without its line end is not an item here.
#pragma once
#include <stdint.h>

#include "descriptor.h"

// Holds the result of the last listjoin.
extern Descriptor listresult;

Text listadd(Descriptor* d, const char* text, int32_t n);  // (loc, pos)
Text listjoin(const char* sep, int32_t sl, int32_t last, int32_t first, const char* text, int32_t len);
int32_t listdelete(int32_t i, Descriptor* d, int32_t len);
Text listinsert(const char* text, int32_t n, Descriptor* d, int32_t len, int32_t i);
int32_t listfind(const Descriptor* d, const char* text, int32_t n);
void listswap(Descriptor* d, int32_t i, int32_t j);

inline Text listadd(Descriptor* d, Text t) { return listadd(d, t.ptr, t.len); }
