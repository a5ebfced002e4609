// Numbers as the classic BASICs show them: PRINT's sign blank and trailing
// blank, 7 significant digits for SINGLE and 16 for DOUBLE, E and D
// exponent forms; STR$, WRITE, PRINT USING; the classic conversions.
#pragma once
#include <stdint.h>

#include "descriptor.h"
#include "errors/rterror.h"
#include "numbers.h"

// The significant digits a value of each floating type shows.
enum : int32_t { PREC_SINGLE = 7, PREC_DOUBLE = 16 };

// The first n (1 to 17) significant digits of x > 0, finite, rounded to
// nearest (ties to even, or away from zero when away is set), as n
// characters '0'-'9' in digits; returns e with x ~ d.ddd x 10^e.
int32_t qdigits(long double x, int32_t n, bool away, char* digits);
// x * 10^k in extended precision: one rounding for |k| <= 27.
long double qscale10(long double x, int32_t k);
// x >= 0 rounded to a whole number in the unit's mode (to nearest, ties to
// even, as set at start-up), or half away from zero: floor(x + 0.5)
// without a change of the control word.
inline long double qround(long double x) {
    __asm__("frndint" : "+t"(x));
    return x;
}
inline long double qroundaway(long double x) {
    const long double y = x + 0.5L;
    const long double r = qround(y);
    return r > y ? r - 1 : r;
}

// The classic text of a number into destination: "-" or a blank, then
// the digits (no 0 before the point; at most precision significant
// digits; the exponent form, E for SINGLE and D for DOUBLE, where the
// plain form would need more digits than that). A SINGLE is rounded to
// 32 bits first. NUL-terminated; returns the length.
int32_t fmtq(char* destination, long double value, int32_t precision);

// PRINT's text of a number: the sign blank, the digits, one blank after.
Text numtextq(long double value, int32_t precision);
Text numtextq(int32_t value);
// STR$ under the classic level: the sign blank, no blank after.
Text STRQ$(long double value, int32_t precision);
Text STRQ$(int32_t value);
// WRITE's text of a number: no blank before or after.
inline Text writetextq(Text t) {
    if (t.len > 0 && t.ptr[0] == ' ') return {t.ptr + 1, t.len - 1};
    return t;
}
inline Text writenumq(long double value, int32_t precision) { return writetextq(STRQ$(value, precision)); }
inline Text writenumq(int32_t value) { return writetextq(STRQ$(value)); }

// PRINT USING, one item at a time: usingformat takes the format (a copy
// is kept for the statement); each usingnum or usingtext gives the
// literal text up to the item's field and the item in it, the format
// starting again from its beginning when it runs out; usingend gives the
// literal text after the last field used, up to the next field. Texts
// live in temporaries. A format without a field is "Illegal function
// call", a number for a text field or a text for a number field "Type
// mismatch".
void usingformat(Text format);
Text usingnum(long double value, int32_t precision);
Text usingnum(int32_t value);
Text usingtext(Text value);
Text usingend();

// A field of a classic input line or an unquoted DATA item read as a
// number: blanks around it, an optional sign, digits with an optional
// point, an optional E or D exponent, or &H / &O digits; an empty field
// is 0. False when anything else is in it.
bool qnumber(const char* text, int32_t len, long double* value);

// CINT and CLNG round half even (the unit's mode); CSNG rounds to 32-bit
// IEEE, CDBL to 64-bit.
inline int32_t CINT(long double x) {
    int32_t r;
    __asm__("fistpl %0" : "=m"(r) : "t"(x) : "st");
    return r;
}
inline int32_t CLNG(long double x) { return CINT(x); }
inline long double CSNG(long double x) { return fsingle(x); }
inline long double CDBL(long double x) {
    volatile double d = (double)x;
    return d;
}

// The classic level's /: a zero divisor is "Division by zero", never an
// infinity. In line: a compare before the x87's divide.
inline long double fdivq(long double a, long double b) {
    if (b == 0) rterrormore(ERR_DIVISION);
    return a / b;
}

// The digits of the 32-bit pattern in base 2^bits (3: octal, 4: hex), no
// leading zeros: OCT$, and HEX$ as the classic level gives it (the
// dialect's HEX$ always has 8 digits).
Text radix$(int32_t value, int32_t bits);
inline Text OCT$(int32_t value) { return radix$(value, 3); }
inline Text HEXQ$(int32_t value) { return radix$(value, 4); }

// The x87's functions. LOG of x <= 0 is "Illegal function call".
long double SIN(long double x);
long double COS(long double x);
long double TAN(long double x);
long double ATN(long double x);
long double LOG(long double x);
long double EXP(long double x);
