// pathtest: the current directory, then DirExists and FileExists of every
// path typed, until an empty line.
#include "console/keyboard.h"
#include "console/print.h"
#include "files/paths.h"

static Descriptor p$;

int main() {
    defstr(&p$);
    apptitle({"Tarnquil CurDir$, FileExists() & DirExists()", 44});
    PRINT("current directory: ", CurDir$());
    for (;;) {
        INPUT({"Enter path or pathname: ", 24}, &p$);
        if (p$.len == 0) END(0);
        PRINT("direxists --- ", p$, " = ", DirExists(p$.loc));
        PRINT("fileexists -- ", p$, " = ", FileExists(p$.loc));
    }
}
