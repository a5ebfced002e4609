// Test-only: objmod's procedures on the edge cases, then the calling
// convention seen from the caller: esp after each call and the registers
// a C caller expects kept.
#include "console/print.h"
#include "objmod/objmod.h"

static void* callee;
static int32_t first, second, espbefore, espafter, kept[3];

// Calls callee(first, second) and prints "<esp change> <registers kept>";
// the change is 0 for a procedure that removes two arguments, -8 for one
// that takes none.
static void convention() {
    __asm__ volatile(
        "mov $0x11111111, %%ebx\n\t"
        "mov $0x22222222, %%esi\n\t"
        "mov $0x33333333, %%edi\n\t"
        "mov %%esp, %0\n\t"
        "pushl %6\n\t"
        "pushl %5\n\t"
        "call *%7\n\t"
        "mov %%esp, %1\n\t"
        "mov %%ebx, %2\n\t"
        "mov %%esi, %3\n\t"
        "mov %%edi, %4\n\t"
        "mov %0, %%esp"  // a procedure without arguments leaves the two words
        : "=m"(espbefore), "=m"(espafter), "=m"(kept[0]), "=m"(kept[1]), "=m"(kept[2])
        : "m"(first), "m"(second), "m"(callee)
        : "eax", "ecx", "edx", "ebx", "esi", "edi", "memory", "cc");
    int32_t same = kept[0] == 0x11111111 && kept[1] == 0x22222222 && kept[2] == 0x33333333;
    PRINT("esp ", espafter - espbefore, " kept ", same);
}

int main() {
    ObjSub2(0, "zero");
    ObjSub2(-3, "negative");
    ObjSub2(INT32_MIN, "lowest");
    ObjSub2(3, "");
    ObjSub2(2, "again");
    PRINT("r=", ObjFun1(2147483647, 1));
    PRINT("r=", ObjFun1(1, 2));
    PRINT("r=", ObjFun1(-7, 3));
    callee = (void*)ObjFun1;
    first = 4;
    second = 5;
    convention();
    callee = (void*)ObjSub2;
    first = 1;
    second = (int32_t)(uintptr_t)"x";
    convention();
    callee = (void*)ObjSub1;
    convention();
    return 0;
}
