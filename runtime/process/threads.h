// THREADSTART, THREADWAIT and THREADALIVE: a routine of the program run as a
// second kernel task on the same memory, on a stack of its own.
#pragma once
#include <stddef.h>
#include <stdint.h>

// One 32-bit argument, removed by the routine itself; the result becomes
// the task's exit code.
typedef int32_t(__attribute__((stdcall)) * ThreadRoutine)(int32_t);

// Each thread's stack is a mapping of its own with a guard page below it;
// its top holds this record until the thread has been collected.
struct ThreadRecord {
    ThreadRecord* next;
    int32_t id;
    int32_t running;   // cleared by the kernel when a fallback task ends
    int32_t exitcode;  // the routine's result, for the fallback wait
    int32_t fallback;  // made with the thread flags qemu-i386 accepts
    char* base;        // the mapping, THREADMAP bytes
};
static_assert(offsetof(ThreadRecord, exitcode) == 12, "threadclone stores the result at 12");

enum : int32_t {
    THREADMAP = 1024 * 1024,
    THREADGUARD = 4096,
    // CLONE_VM | CLONE_FS | CLONE_FILES, and SIGCHLD to the creator at the end.
    THREADFLAGS = 0x711,
    // The whole thread set (VM, FS, FILES, SIGHAND, THREAD, SYSVSEM) and
    // CHILD_CLEARTID: no SIGCHLD, the end is seen through the cleared word.
    THREADFALLBACKFLAGS = 0x250F00,
};

extern ThreadRecord* threadlist;  // threads not yet collected, newest first
extern int32_t threadfallback;    // clone refused THREADFLAGS with -EINVAL
extern int32_t threadstatus;      // the wait status of THREADWAIT

int32_t THREADSTART(ThreadRoutine routine, int32_t argument);
int32_t THREADWAIT(int32_t id);
int32_t THREADALIVE(int32_t id);

// The status of a fallback task that ends through the run-time error exit.
extern "C" void threadexit(int32_t status);
// END's step (a weak reference in core/end.cpp): exit_group while a
// fallback task runs and the caller is the main task.
extern "C" void threadgroupexit(int32_t status);

extern char* threadspare;  // a stack given back, kept for the next thread
int32_t threadstack();     // its base, or -errno
void threadstackfree(char* base);

ThreadRecord* threadfind(int32_t id);
// The record whose stack the caller runs on; null in the main task.
ThreadRecord* threadhere();
void threadrelease(ThreadRecord* t);

// The clone and the new task's first steps: sp holds the routine, its
// argument and the record; the task calls the routine, keeps the result
// in the record and exits with it. The creator gets clone's result.
extern "C" int32_t threadclone(int32_t flags, int32_t* sp, int32_t* cleartid);
