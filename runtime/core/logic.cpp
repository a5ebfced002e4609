// AND, OR, XOR and NOT on x87 values: integer operations on the operands
// rounded to 32-bit words.
#include "app.h"
#include "numbers.h"

// Stores the top (b), then the value below it (a), as rounded integers in
// the scratch words, removing both.
static inline void storepair(long double a, long double b) {
    __asm__("fistpl %0\n\t"
            "fistpl %1"
            : "=m"(numscratch[0]), "=m"(numscratch[1])
            : "t"(b), "u"(a)
            : "st", "st(1)");
}

long double AND(long double a, long double b) {
    storepair(a, b);
    return (long double)(numscratch[1] & numscratch[0]);
}

long double OR(long double a, long double b) {
    storepair(a, b);
    return (long double)(numscratch[1] | numscratch[0]);
}

long double XOR(long double a, long double b) {
    storepair(a, b);
    return (long double)(numscratch[1] ^ numscratch[0]);
}

// Logical, not bitwise: conditions are 0 or 1.
long double NOT(long double a) {
    __asm__("fistpl %0" : "=m"(numscratch[0]) : "t"(a) : "st");
    return numscratch[0] == 0 ? 1.0L : 0.0L;
}
