// resdump: prints its two embedded texts, its own source and another's.
#include "console/keyboard.h"
#include "console/print.h"
#include "files/resource.h"

RESOURCE(resdump, "resdump.bas");
RESOURCE(cmdlin, "cmdline.bas");

static Descriptor r;

int main() {
    CLS();
    apptitle({"Tarnquil $RESOURCE", 18});
    defstr(&r);
    PRINT("====resource 1");
    curfile = &r;
    EXTRACTRES(resdump);
    PRINT(r);
    PAUSE();
    PRINT("====resource 2");
    curfile = &r;
    EXTRACTRES(cmdlin);
    PRINT(r);
    PAUSE();
    END();
}
