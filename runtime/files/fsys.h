// Typed forms of the file-system calls of this area.
#pragma once
#include "core/syscall.h"

// The kernel's values under names of our own: the hosted tests also see
// the C library's macros.
enum : int32_t {
    OF_READ = 0,
    OF_WRITE = 1,
    OF_READWRITE = 2,
    OF_CREATE = 0x40,
    OF_EXCLUSIVE = 0x80,
    OF_TRUNCATE = 0x200,
    OF_DIRECTORY = 0x10000,
    OF_PATH = 0x200000,  // a handle that only names a place, for the *at calls
    SEEK_START = 0,
    AT_CWD = -100,       // the *at calls' "relative to the working directory"
};

inline int32_t ptrarg(const void* p) { return (int32_t)(uintptr_t)p; }

inline int32_t sys_open(const char* path, int32_t flags, int32_t perm) {
    return syscall3(SYS_open, ptrarg(path), flags, perm);
}
inline int32_t sys_lseek(int32_t fd, int32_t offset, int32_t whence) {
    return syscall3(SYS_lseek, fd, offset, whence);
}
inline int32_t sys_stat(const char* path, void* record) {
    return syscall2(SYS_stat, ptrarg(path), ptrarg(record));
}
inline int32_t sys_fstat(int32_t fd, void* record) { return syscall2(SYS_fstat, fd, ptrarg(record)); }
inline int32_t sys_getcwd(char* buf, int32_t size) { return syscall2(SYS_getcwd, ptrarg(buf), size); }
inline int32_t sys_chdir(const char* path) { return syscall1(SYS_chdir, ptrarg(path)); }
inline int32_t sys_unlink(const char* path) { return syscall1(SYS_unlink, ptrarg(path)); }
// The same calls with names relative to a folder's handle (or AT_CWD).
inline int32_t sys_openat(int32_t dir, const char* name, int32_t flags, int32_t perm) {
    return syscall4(SYS_openat, dir, ptrarg(name), flags, perm);
}
inline int32_t sys_unlinkat(int32_t dir, const char* name) {
    return syscall3(SYS_unlinkat, dir, ptrarg(name), 0);
}
inline int32_t sys_renameat(int32_t dir, const char* from, int32_t todir, const char* to) {
    return syscall4(SYS_renameat, dir, ptrarg(from), todir, ptrarg(to));
}
