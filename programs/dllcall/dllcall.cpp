// dllcall: three routines of the shared library ./demolib.so, declared at
// run time and called with stack arguments.
#include "console/keyboard.h"
#include "console/print.h"
#include "errors/dllbind.h"

DLLROUTINE(void, HelloFromDll, ());
DLLROUTINE(void, ArgsToDll, (int32_t a, int32_t b, int32_t c));
DLLROUTINE(int32_t, ValueFromDll, ());

static Descriptor title;
static int32_t a, b, c, v;

int main() {
    bufinit(&title, 59);
    bufassign("Tarnquil Linux .so DLL Module Call Tests", &title, 40);
    DECLARE(HelloFromDll, "./demolib.so");
    DECLARE(ArgsToDll, "./demolib.so");
    DECLARE(ValueFromDll, "./demolib.so");
    apptitle(text(title));
    PRINT();
    PRINT("A message should now appear from demolib.so");
    HelloFromDll();
    PRINT();
    PRINT("Now we send three arguments (5, 10, 20) to demolib.so");
    a = 5;
    b = 10;
    c = 20;
    ArgsToDll(a, b, c);
    PRINT();
    v = ValueFromDll();
    PRINT("The return value of ValueFromDll in demolib.so is ", STR$(v));
    PAUSE();
    return 0;
}
