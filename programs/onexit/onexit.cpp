// onexit: Ctrl-C runs the exit routine, which reports, waits for a key and
// ends the program; until then the main program only sleeps.
#include "console/keyboard.h"
#include "console/print.h"
#include "process/onexit.h"

static void exitroutine() {
    PRINT("You activated the Exit Event routine");
    PAUSE();
    END(0);
}

int main() {
    apptitle({"Tarnquil App.OnExit test", 24});
    apponexit<exitroutine>();
    PRINT("Press ctrl-c or ctrl-Break to activate Exit routine");
    for (;;) SLEEP(0.1L);
}
