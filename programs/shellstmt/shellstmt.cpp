// shellstmt: runs cmdline, the program beside it, twice with fixed
// arguments, then whatever command lines the user types.
#include "console/keyboard.h"
#include "console/print.h"
#include "files/paths.h"
#include "process/shell.h"

// Program variables, zero like compiled globals.
static Descriptor saveddir, command;

int main() {
    defstr(&saveddir);
    defstr(&command);
    apptitle({"Tarnquil SHELL statement", 24});
    PRINT();
    bufassign(CurDir$(), &saveddir);
    CHDIR(apppath().ptr);
    PRINT("FIRST SHELL");
    SHELL("cmdline 11 22 33 44", 1);
    PRINT("SECOND SHELL");
    Descriptor* c = concatbegin();
    bufappend("cmdline aaa bbb ccc ", c, 20);
    bufappend(quote, c, 1);
    bufappend("a b c", c, 5);
    bufappend(quote, c, 1);
    SHELL(c->loc, 1);
    PRINT("BACK TO MAIN PROGRAM");
    CHDIR(saveddir.loc);
    for (;;) {
        PRINT();
        INPUT({"Now shell your own program: ", 28}, &command);
        if (command.len == 0) END(0);
        SHELL(command.loc, 1);
    }
}
