// DIR$: a directory read 1024 bytes of records at a time, each entry's
// status queried as path + name into FILEREC, filtered by the mode mask.
#include "dir.h"

#include "core/app.h"
#include "core/heap.h"
#include "paths.h"

DirListing dirlisting;

// The kernel's old directory record: inode, next offset, record length,
// then the NUL-terminated name.
static int32_t reclen(const char* record) {
    return (uint8_t)record[8] | (uint8_t)record[9] << 8;
}
static const char* recname(const char* record) { return record + 10; }

static Text finish() {
    memfill(&FILEREC, sizeof FILEREC, 0);
    if (dirlisting.handle) {
        sys_close(dirlisting.handle);
        dirlisting.handle = 0;
    }
    return {emptytext(), 0};
}

// Refills the buffer; false at the end of the directory or on an error.
static bool fill() {
    DirListing& l = dirlisting;
    l.cursor = l.records;
    const int32_t n = syscall3(SYS_getdents, l.handle, ptrarg(l.records), sizeof l.records);
    if (n <= 0) return false;
    l.valid = n;
    return true;
}

static Text next() {
    DirListing& l = dirlisting;
    Descriptor* w = &workstr[WORK_LINE];
    for (;;) {
        if (l.cursor >= l.records + l.valid && !fill()) return finish();
        const char* record = l.cursor;
        const int32_t length = reclen(record);
        // A record of no length would be examined for ever: take the
        // buffer as spent instead.
        l.cursor = length ? l.cursor + length : l.records + l.valid;
        if (!length) continue;
        memfill(&FILEREC, sizeof FILEREC, 0);
        const char* name = recname(record);
        const int32_t namelen = hLEN(name);
        bufinit(w, 256);
        bufappend(l.path, w, l.pathlen);
        bufappend(name, w, namelen);
        // Unreadable status leaves the record zero: mode 0.
        sys_stat(w->loc, &FILEREC);
        if (l.mask == 0 || (FILEREC.mode & l.mask)) return {name, namelen};
    }
}

Text DIR$(const char* path, int32_t mask) {
    DirListing& l = dirlisting;
    if (!path) {
        // Idle: never started, or the last listing has ended.
        if (!l.handle) return finish();
        return next();
    }
    l.path = path;
    l.mask = mask;
    l.pathlen = hLEN(path);
    if (!(pathstat(path) & MODE_DIRECTORY)) return finish();
    if (l.handle) {
        sys_close(l.handle);
        l.handle = 0;
    }
    const int32_t h = sys_open(path, OF_READ, 0777);
    if (h < 0) return finish();
    l.handle = h;
    l.valid = 0;
    l.cursor = l.records;
    return next();
}
