// Path-level operations: existence tests, the current directory, the
// program's own directory, changing directory and deleting a file. Paths
// are NUL-terminated; failures show only as 0, the empty text or no change.
#pragma once
#include "core/descriptor.h"
#include "filerec.h"
#include "fsys.h"

enum : int32_t { MODE_REGULAR = 0x8000, MODE_DIRECTORY = 0x4000 };

// Single-bit tests, not type comparisons: a socket (0xC000) is both, a
// block device (0x6000) counts as a directory.
inline int32_t FileExists(const char* path) { return (pathstat(path) & MODE_REGULAR) != 0; }
inline int32_t DirExists(const char* path) { return (pathstat(path) & MODE_DIRECTORY) != 0; }

// CurDir$: in the line-input work string, valid until the next line read.
Text CurDir$();
// app.path: argv[0] up to and including its last "/", in a temporary; the
// empty text when it has no "/".
Text apppath();

// The statements chdir and kill; their results are ignored.
inline void CHDIR(const char* path) { sys_chdir(path); }
inline void KILL(const char* path) { sys_unlink(path); }
