// NAME, MKDIR, RMDIR, the KILL and CHDIR whose failure is an error, and
// the KILL that leaves files open by number be.
#include "filenum.h"
#include "filerec.h"
#include "fsys.h"

namespace {

void check(int32_t r, int32_t missing) {
    if (r < 0) fileerror(r, missing);
}

const int32_t renamenoreplace = 1;

// KILL of a file that a number holds open is "File already open", and the
// file stays, as the classic BASICs keep it: the same file, whatever name
// reaches it.
void refuseheld(const char* path) {
    FileStatus named, held;
    if (sys_stat(path, &named) < 0) return;
    for (int32_t n = 1; n < 256; ++n)
        if (filenumbers[n].kind && sys_fstat(filenumbers[n].f.fd, &held) == 0 && held.dev == named.dev &&
            held.ino == named.ino)
            rterroradded(ERR_ALREADYOPEN);
}

}  // namespace

// An existing new name is "File already exists", never replaced. Where
// the file system cannot rename without replacing, the name is tested
// first.
void NAMEFILE(const char* from, const char* to) {
    if (!from[0] || !to[0]) rterroradded(ERR_FILENAME);
    int32_t r = syscall5(SYS_renameat2, AT_CWD, ptrarg(from), AT_CWD, ptrarg(to), renamenoreplace);
    if (r == KE_NOSYS || r == KE_INVAL) {
        check(syscall2(SYS_access, ptrarg(from), 0), ERR_NOTFOUND);
        if (syscall2(SYS_access, ptrarg(to), 0) == 0) rterroradded(ERR_EXISTS);
        r = syscall2(SYS_rename, ptrarg(from), ptrarg(to));
    }
    check(r, ERR_NOTFOUND);
}

void MKDIR(const char* path) {
    const int32_t r = syscall2(SYS_mkdir, ptrarg(path), 0777);
    if (r == KE_EXIST) rterroradded(ERR_ACCESS);
    check(r, ERR_PATH);
}

void RMDIR(const char* path) { check(syscall1(SYS_rmdir, ptrarg(path)), ERR_PATH); }
void KILLOPEN(const char* path) {
    refuseheld(path);
    sys_unlink(path);
}
void KILLCHECKED(const char* path) {
    refuseheld(path);
    check(sys_unlink(path), ERR_NOTFOUND);
}
void CHDIRCHECKED(const char* path) { check(sys_chdir(path), ERR_PATH); }
