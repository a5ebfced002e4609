// Whole-file string I/O: k$.LoadFromFile path and k$.SaveToFile path, and
// the descriptor properties a loaded string shows.
#pragma once
#include "core/descriptor.h"

// The file's contents as the string, read in one call of the size its
// status reports; Position 0, Size and RAM the bytes read. A file that
// cannot be read leaves the empty text.
void LoadFromFile(Descriptor* d, const char* path);
// Writes the len bytes at loc to path: the bytes written, or a negative
// kernel error with the old file (if any) left as it was. Where the folder
// refuses a new file, a file the user may write is written over in place.
int32_t SaveToFile(Descriptor* d, const char* path);

inline int32_t Position(const Descriptor* d) { return d->pos; }
inline int32_t Size(const Descriptor* d) { return d->len; }
inline int32_t RAM(const Descriptor* d) { return d->cap; }
