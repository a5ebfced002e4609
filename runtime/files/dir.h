// DIR$: the entries of one directory, one name per call. The first call
// names the directory (ending in "/") and a mode mask; calls without a path
// go on; the empty text marks the end. FILEREC holds each entry's status.
#pragma once
#include <stdint.h>

#include "core/descriptor.h"

// The one listing of the process. The path is kept by address: it must
// stay unchanged, and not be the line-input work string, until the end.
struct DirListing {
    int32_t handle;  // 0 when no listing is open
    const char* path;
    int32_t pathlen;
    int32_t mask;
    int32_t valid;     // bytes of records the last getdents gave
    char* cursor;      // the next record to examine
    char records[1024];
};
extern DirListing dirlisting;

// The name lies in the record buffer until the next call: copy it at once.
Text DIR$(const char* path, int32_t mask);
inline Text DIR$() { return DIR$(nullptr, 0); }
