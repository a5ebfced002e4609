// Test-only: one file operation named by the first argument, on the path
// in the second, so the tests can watch its system calls.
//   load PATH        Position, Size and RAM after LoadFromFile
//   save PATH TEXT   the result of SaveToFile
//   lines PATH       each ReadLine of a file stream until EOF
#include "console/print.h"
#include "core/strfuncs.h"
#include "files/fileobj.h"
#include "files/wholefile.h"

static Descriptor s, f;

static bool is(const char* a, const char* b) { return strcompare(a, hLEN(a), b, hLEN(b)) == 0; }

int main() {
    if (argc < 3) return 2;
    const char* cmd = argv[1];
    const char* path = argv[2];
    if (is(cmd, "load")) {
        LoadFromFile(&s, path);
        PRINT(Position(&s), " ", Size(&s), " ", RAM(&s));
    } else if (is(cmd, "save") && argc > 3) {
        bufassign(argv[3], &s, hLEN(argv[3]));
        PRINT(SaveToFile(&s, path));
    } else if (is(cmd, "lines")) {
        curfile = &f;
        Open(path, OPEN_READ);
        for (curfilefn = &f; !fileeof(); curfilefn = &f) PRINT(ReadLine(&f));
    } else {
        return 2;
    }
    return 0;
}
