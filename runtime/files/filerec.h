// FILEREC: the one status record of the process, in the kernel's i386
// stat layout, and the status query that fills it.
#pragma once
#include <stddef.h>
#include <stdint.h>

struct FileStatus {
    uint32_t dev;
    uint32_t ino;
    uint16_t mode;
    uint16_t nlink;
    uint16_t uid;
    uint16_t gid;
    uint32_t rdev;
    uint32_t size;
    uint32_t blksize;
    uint32_t blocks;
    uint32_t atime;
    uint32_t atime_nsec;
    uint32_t mtime;
    uint32_t mtime_nsec;
    uint32_t ctime;
    uint32_t ctime_nsec;
    uint32_t reserved[2];
};
static_assert(sizeof(FileStatus) == 64, "the kernel's 64-byte record");
static_assert(offsetof(FileStatus, ctime) == 48, "status change time at 48");

extern FileStatus FILEREC;

// Zeroes FILEREC, stats path into it; the mode and link count as one word,
// or 0 when the query fails.
int32_t pathstat(const char* path);
