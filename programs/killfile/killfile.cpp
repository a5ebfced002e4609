// killfile: saves its embedded source to 1.txt, deletes the file, and
// reports each step through FileExists.
#include "console/keyboard.h"
#include "console/print.h"
#include "files/paths.h"
#include "files/resource.h"
#include "files/wholefile.h"

RESOURCE(txt, "killfile.bas");

static Descriptor a;

int main() {
    CHDIR(apppath().ptr);
    defstr(&a);
    curfile = &a;
    EXTRACTRES(txt);
    curfile = &a;
    SaveToFile(&a, "1.txt");
    if (FileExists("1.txt")) PRINT("SAVETOFILE worked");
    KILL("1.txt");
    if (FileExists("1.txt"))
        PRINT("KILL failed");
    else
        PRINT("KILL worked");
    PAUSE();
    END();
}
