// The VERSION object: the kernel's uname record, read anew at every member
// access; a member's text points into the record and lasts until the next read.
#pragma once
#include <stdint.h>

#include "core/descriptor.h"
#include "core/syscall.h"

// Six 65-byte zero-terminated fields, exactly as uname fills them.
struct VERSION {
    char sysname[65];
    char nodename[65];
    char release[65];
    char version[65];
    char machine[65];
    char domainname[65];
};
static_assert(sizeof(VERSION) == 390, "uname record is 390 bytes");

enum : int32_t {
    VERSION_SYSNAME = 0,
    VERSION_NODENAME = 1,
    VERSION_RELEASE = 2,
    VERSION_VERSION = 3,
    VERSION_MACHINE = 4,
    VERSION_DOMAINNAME = 5,
};

inline int32_t sys_uname(VERSION* record) { return syscall1(SYS_uname, (int32_t)(uintptr_t)record); }

// One member read: uname into the record (its result ignored), then the
// member's field up to its first zero byte.
Text versionmember(VERSION* record, int32_t member);
