// Typed forms of the clock's system calls.
#pragma once
#include "core/syscall.h"

inline int32_t sys_time(int32_t* t) { return syscall1(SYS_time, (int32_t)(uintptr_t)t); }
// Fills (seconds, microseconds) and, when zone is given, (minutes west,
// daylight-saving type).
inline int32_t sys_gettimeofday(int32_t* tv, int32_t* zone) {
    return syscall2(SYS_gettimeofday, (int32_t)(uintptr_t)tv, (int32_t)(uintptr_t)zone);
}
// The kernel's 64-byte record; its first word is the seconds since boot.
inline int32_t sys_sysinfo(int32_t* record) {
    return syscall1(SYS_sysinfo, (int32_t)(uintptr_t)record);
}
