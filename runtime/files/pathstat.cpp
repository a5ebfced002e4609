// pathstat: a fresh stat of path into FILEREC; a failure leaves it zero.
#include "core/heap.h"
#include "filerec.h"
#include "fsys.h"

int32_t pathstat(const char* path) {
    memfill(&FILEREC, sizeof FILEREC, 0);
    if (sys_stat(path, &FILEREC) < 0) return 0;
    // The mode and the link count: the record's word at offset 8.
    return (int32_t)((uint32_t)FILEREC.nlink << 16 | FILEREC.mode);
}
