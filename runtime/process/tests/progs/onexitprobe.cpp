// Test-only: runs the exit-event case named by its first argument.
#include "console/keyboard.h"
#include "console/print.h"
#include "core/strfuncs.h"
#include "process/onexit.h"

static bool is(const char* name) { return strcompare(argv[1], hLEN(argv[1]), name, hLEN(name)) == 0; }

static volatile int32_t runs;

static void routine() { PRINT("routine ", ++runs); }

int main() {
    if (argc < 2) return 2;
    if (is("returns")) {
        // The routine returns: the program goes on, and the next Ctrl-C
        // takes the default action.
        apponexit<routine>();
        PRINT("ready");
        while (!runs) SLEEP(0.1L);
        PRINT("continued");
        for (;;) SLEEP(0.1L);
    } else if (is("none")) {
        PRINT("ready");
        for (;;) SLEEP(0.1L);
    } else if (is("pause")) {
        apponexit<routine>();
        PRINT("ready");
        PAUSE();
        PRINT("after ", runs);
    } else {
        return 2;
    }
    return 0;
}
