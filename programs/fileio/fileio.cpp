// fileio: a text file loaded into strings and saved again, then FILE
// objects: integer items out and back, two lines read, a line written.
#include "console/keyboard.h"
#include "console/print.h"
#include "core/strfuncs.h"
#include "datetime/datetime.h"
#include "files/fileobj.h"
#include "files/paths.h"
#include "files/wholefile.h"

static Descriptor k, j, F1, F2;
static int32_t i;
static long double days;

// print a; locate csrlin, column
static void tocolumn(int32_t column) { LOCATE(CSRLIN(), column); }

static void banner(int32_t background, Text t) {
    COLOR(15, background);
    PRINTON(t);
    COLOR(7, 0);
    PRINT();
}

int main() {
    CHDIR(apppath().ptr);
    defstr(&k);
    defstr(&j);
    bufassign(" Tarnquil(tm) Compiler File IO 1.2 ", &k, 35);
    apptitle(text(k));
    days = TIMER() / 86400;
    bufassign(LEFT$(6, STR$(days)), &k);
    PRINT("Computer on for ", k, " days.");

    banner(3, {"k$.LoadFromFile fileio.bas", 26});
    curfile = &k;
    LoadFromFile(&k, "fileio.bas");
    PRINTON("k$.Position = ", Position(&k));
    tocolumn(20);
    PRINTON("k$.Size = ", Size(&k));
    tocolumn(40);
    PRINT("k$.RAM = ", RAM(&k));
    PRINTON(k);
    PAUSE();

    banner(4, {"k$.SaveToFile   1.txt       ", 28});
    curfile = &k;
    SaveToFile(&k, "1.txt");
    banner(3, {"j$.LoadFromFile 1.txt       ", 28});
    curfile = &j;
    LoadFromFile(&j, "1.txt");
    banner(6, {"j$.Position set to j$.Size  ", 28});
    j.pos = j.len;
    PRINTON("j$.Position = ", Position(&j));
    tocolumn(20);
    PRINTON("j$.Size = ", Size(&j));
    tocolumn(40);
    PRINT("j$.RAM = ", RAM(&j));
    PRINT(j, "Above, k$ can be used as a LIST, too!");
    PAUSE();

    PRINT("Open F1, the file we just created");
    curfile = &F1;
    Open("1.txt", OPEN_READ);
    PRINT("F1.handle = ", handle(&F1));
    COLOR(0, 7);
    PRINTON("Check for EOF:");
    COLOR(7, 0);
    curfilefn = &F1;
    if (fileeof())
        PRINT(" EOF");
    else
        PRINT(" Not EOF");
    PAUSE();

    curfile = &F2;
    Open("2.dat", OPEN_CREATE);
    PRINT("Creating 2.dat; writing 1 to 100; printing file.position:");
    for (i = 1; i <= 100; ++i) {
        Write(&F2, &i, 4);
        PRINTON(Position(&F2), " ");
    }
    PRINT();
    PRINT("Reset Position=0; reading and printing 100 binary items: ");
    curfile = &F2;
    fileseek(0);
    // The passes are counted apart from i, which takes the value read.
    i = 1;
    for (int32_t pass = 1; pass <= 100; ++pass, ++i) {
        Read(&F2, &i, 4);
        PRINTON(i, " ");
    }
    PRINT();
    PRINT("Closing 2.dat; Tarnquil created, wrote and read its first binary file!");
    curfile = &F2;
    Close();

    PRINT("Now we test ReadLine from 1.txt with 1st 2 lines:");
    curfilefn = &F1;
    bufassign(ReadLine(&F1), &k);
    PRINT(k);
    curfilefn = &F1;
    PRINT(ReadLine(&F1));
    PRINTON("F1.Position = ", Position(&F1));
    tocolumn(20);
    PRINT("F1.Size = ", Size(&F1));
    PRINT("Now we create new 2.txt to test WriteLine");
    curfile = &F1;
    Close();

    curfile = &F2;
    Open("2.txt", OPEN_CREATE);
    WriteLine("Hey, we can writelines, too.", 28);
    PRINTON("F2.Position = ", Position(&F2));
    tocolumn(20);
    PRINT("F2.Size = ", Size(&F2));
    curfile = &F2;
    Close();
    PAUSE();
    END();
}
