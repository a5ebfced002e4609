// The installed headers one by one: a routine of a shared library, one of
// an object module, and two resources extracted in turn into one string.
#include <tarnquil/console/print.h>
#include <tarnquil/errors/dllbind.h>
#include <tarnquil/files/resource.h>

extern "C" __attribute__((stdcall)) void ObjSub1();
DLLROUTINE(void, HelloFromDll, ());

RESOURCE(first);
RESOURCE(second);

static Descriptor s;

int main() {
    DECLARE(HelloFromDll, "./demolib.so");
    HelloFromDll();
    ObjSub1();
    defstr(&s);
    curfile = &s;
    EXTRACTRES(first);
    PRINT(s);
    curfile = &s;
    EXTRACTRES(second);
    PRINT(s);
    return 0;
}
