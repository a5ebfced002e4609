// envedit: reads USER, changes it, adds TARNQUIL, empties it again, and
// reads PATH, with ENVIR$ and ENVIRON.
#include "console/print.h"
#include "process/environ.h"

// ENVIRON keeps these texts as the entries themselves.
static char user[] = "USER=Ninvela";
static char tarnquil[] = "TARNQUIL=Quillamber";
static char emptied[] = "TARNQUIL=";

int main() {
    apptitle({"Tarnquil ENVIRON and ENVIR$", 27});
    PRINT("Read ENV item USER:");
    PRINT(ENVIR$("USER"));
    PRINT("Change ENV item USER:");
    ENVIRON(user);
    PRINT("Read ENV item USER:");
    PRINT(ENVIR$("USER"));
    PRINT();
    PRINT("Add new ENV item TARNQUIL:");
    ENVIRON(tarnquil);
    PRINT("Read ENV item TARNQUIL:");
    PRINT(ENVIR$("TARNQUIL"));
    PRINT("Remove ENV item TARNQUIL:");
    ENVIRON(emptied);
    PRINT("Read ENV item TARNQUIL:");
    PRINT(ENVIR$("TARNQUIL"));
    PRINT("Read ENV item PATH:");
    PRINT(ENVIR$("PATH"));
    return 0;
}
