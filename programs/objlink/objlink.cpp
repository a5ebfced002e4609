// objlink: calls the two subroutines and the function of the separately
// compiled module objmod and prints what comes back.
#include "console/keyboard.h"
#include "console/print.h"
#include "objmod/objmod.h"

static Descriptor s;
static int32_t r;

int main() {
    bufinit(&s, 59);
    bufassign("Tarnquil .OBJ Module Link Tests", &s, 31);
    apptitle(text(s));
    PRINT();
    ObjSub1();
    bufassign("I will write this five times.", &s, 29);
    ObjSub2(5, s.loc);
    PRINT();
    r = ObjFun1(10, 20);
    PRINT("objlink.bas Main Program gets 10 + 20 = ", STR$(r));
    PAUSE();
    return 0;
}
