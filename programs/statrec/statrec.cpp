// statrec: every member of FILEREC for each path typed that is a file or a
// directory, until an empty line.
#include "console/keyboard.h"
#include "console/print.h"
#include "files/filemembers.h"
#include "files/paths.h"

static Descriptor p$;
static int32_t f, d;

static void printrecord() {
    using namespace filerec;
    COLOR(11, 0);
    PRINTON("Numeric Values of FILEREC:");
    COLOR(7, 0);
    PRINT();
    PRINT("FILEREC.ATTR (hex)=", HEX$(ATTR()));
    PRINT("FILEREC.SIZE      =", SIZE());
    PRINT("FILEREC.Inode     =", Inode());
    PRINT("FILEREC.Dev (hex) =", HEX$(Dev()));
    PRINT("FILEREC.nLink     =", nLink());
    PRINT("FILEREC.UID       =", UID());
    PRINT("FILEREC.GID       =", GID());
    PRINT("FILEREC.DevType   =", DevType());
    PRINT("FILEREC.BlkSize   =", BlkSize());
    PRINT("FILEREC.LastRead  =", LastRead());
    PRINT("FILEREC.LastWrite =", LastWrite());
    PRINT("FILEREC.LastChange=", LastChange());
    COLOR(10, 0);
    PRINTON("String  Values of FILEREC:");
    COLOR(7, 0);
    PRINT();
    PRINT("FILEREC.DATE         =", DATE());
    PRINT("FILEREC.TIME         =", TIME());
    PRINT("FILEREC.DATELASTREAD =", DATELASTREAD());
    PRINT("FILEREC.TIMELASTREAD =", TIMELASTREAD());
    PRINT("FILEREC.DATELASTWRITE=", DATELASTWRITE());
    PRINT("FILEREC.TIMELASTWRITE=", TIMELASTWRITE());
    PRINT();
}

int main() {
    defstr(&p$);
    for (;;) {
        INPUT({"Enter path or pathname: ", 24}, &p$);
        if (p$.len == 0) END(0);
        f = FileExists(p$.loc);
        d = DirExists(p$.loc);
        if ((f | d) != 0)
            printrecord();
        else
            PRINT("Directory/file not found");
    }
}
