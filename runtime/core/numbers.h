// Numbers and their text, and the numeric helpers of compiled code.
#pragma once
#include <stdint.h>

#include "descriptor.h"
#include "errors/rterror.h"

enum : int32_t { KIND_UINT = 0, KIND_INT = 1, KIND_FLOAT = 2 };

Text hSTR$(int32_t value, int32_t kind);  // kinds 0 and 1
Text hSTR$(long double value);            // kind 2
// STR$'s text of a float written at s, which has room for NUMBERTEXT bytes,
// all zero; its length.
enum : int32_t { NUMBERTEXT = 64 };
int32_t numbertext(char* s, long double value);
// The decimal text of a whole number, NUL-terminated: its length.
int32_t fmtint(int32_t value, char* destination);
int32_t fmtuint(uint32_t value, char* destination);
int32_t fmtfloat(char* destination, long double value);  // 0 plain, 16 exponent
Text HEX$(int32_t value);
long double ftrunc(long double x);
long double ffloor(long double x);  // INT
// x ^ y: whole exponents exact while the products are; a negative base
// with a fractional exponent gives NaN, overflow infinity.
long double fpower(long double x, long double y);
// VAL: blanks and TABs, then a decimal number or &H hex; 0 when none.
long double VAL(const char* text, int32_t len);
// \ and MOD on rounded operands: truncating, and the remainder with the
// dividend's sign. A zero divisor is the run-time error "Division by zero"
// rather than the processor's trap, and so is not INT32_MIN \ -1: idiv
// would trap on it, so -1 takes its own way (INT32_MIN \ -1 gives
// INT32_MIN, any MOD -1 gives 0). In line, so that compiled code divides
// in registers with no call.
inline int32_t intdiv(int32_t a, int32_t b) {
    if (b == 0) rterrormore(ERR_DIVISION);
    if (b == -1) return (int32_t)(0u - (uint32_t)a);
    return a / b;
}
inline int32_t intmod(int32_t a, int32_t b) {
    if (b == 0) rterrormore(ERR_DIVISION);
    if (b == -1) return 0;
    return a % b;
}
int32_t fcompare(long double left, long double right);
// fcompare's answer worked out in line, as compiled comparisons test it:
// no call in a loop of DOUBLEs, and g++ folds the test it is put to into
// one or two compares (unordered, a NaN, still counts as equal).
__attribute__((always_inline)) inline int32_t fcompareinline(long double left, long double right) {
    return left < right ? 1 : left > right ? -1 : 0;
}
// The orderings one test of the unit answers, with the same meaning for
// unordered operands (no < and no >): fcompareinline(l, r) == 1, == -1,
// != 1 and != -1.
__attribute__((always_inline)) inline bool fbelow(long double left, long double right) { return left < right; }
__attribute__((always_inline)) inline bool fabove(long double left, long double right) { return left > right; }
__attribute__((always_inline)) inline bool fnotbelow(long double left, long double right) { return !(left < right); }
__attribute__((always_inline)) inline bool fnotabove(long double left, long double right) { return !(left > right); }
long double AND(long double a, long double b);
long double OR(long double a, long double b);
long double XOR(long double a, long double b);
long double NOT(long double a);

// A number stored into an integer, rounded as the unit rounds: to nearest,
// as set at start-up. Out of range gives 0x80000000.
inline int32_t fround(long double x) {
    int32_t r;
    __asm__("fistpl %0" : "=m"(r) : "t"(x) : "st");
    return r;
}

// A number stored into a SINGLE: rounded to 32 bits here and now. GCC
// may keep a float variable in an 80-bit register across statements and
// round it only when it spills; the store through memory makes every
// later use see the value the variable holds.
inline float fsingle(long double x) {
    float f = (float)x;
    __asm__("" : "+m"(f));
    return f;
}

// An exact 64-bit sum or product of 32-bit integers stored into one, as
// fround would store it: out of range gives 0x80000000.
inline int32_t narrow32(int64_t x) { return x == (int32_t)x ? (int32_t)x : INT32_MIN; }

// The same for one sum, difference or product of two integers, in fewer
// instructions than the 64-bit form.
// The overflow of a sum or difference is read from the sign bits, not from
// the processor's overflow flag: the same few instructions natively, where
// an emulator (qemu-i386) computes that flag for cmovo or jo at many times
// the cost of the sum.
inline int32_t add32(int32_t a, int32_t b) {
    const int32_t r = (int32_t)((uint32_t)a + (uint32_t)b);
    return ((a ^ r) & (b ^ r)) < 0 ? INT32_MIN : r;
}
inline int32_t sub32(int32_t a, int32_t b) {
    const int32_t r = (int32_t)((uint32_t)a - (uint32_t)b);
    return ((a ^ b) & (a ^ r)) < 0 ? INT32_MIN : r;
}
inline int32_t mul32(int32_t a, int32_t b) {
    int32_t r;
    return __builtin_mul_overflow(a, b, &r) ? INT32_MIN : r;
}

inline long double VAL(Text t) { return VAL(t.ptr, t.len); }

// ABS, SGN and SQR on the unit. SQR of a negative number is NaN.
inline long double ABS(long double x) {
    __asm__("fabs" : "+t"(x));
    return x;
}
inline long double SGN(long double x) { return x > 0 ? 1.0L : x < 0 ? -1.0L : 0.0L; }
inline long double SQR(long double x) {
    __asm__("fsqrt" : "+t"(x));
    return x;
}

// An x87 value rounded to a whole number in one of the unit's rounding
// modes (the control word's bits 10-11: 0x0400 down, 0x0c00 toward zero),
// the mode in force put back after. One block, so the compiler cannot
// move the rounding outside the setting.
inline long double frndmode(long double x, uint16_t mode) {
    uint16_t saved, set;
    __asm__("fnstcw %1\n\t"
            "movzwl %1, %%eax\n\t"
            "andl $0xf3ff, %%eax\n\t"
            "orl %3, %%eax\n\t"
            "movw %%ax, %2\n\t"
            "fldcw %2\n\t"
            "frndint\n\t"
            "fldcw %1"
            : "+t"(x), "=m"(saved), "=m"(set)
            : "ri"((uint32_t)mode)
            : "eax");
    return x;
}

// STR$ as compiled code uses it.
inline Text STR$(int32_t v) { return hSTR$(v, KIND_INT); }
inline Text STR$(long double v) { return hSTR$(v); }
inline Text STR$(double v) { return hSTR$((long double)v); }
