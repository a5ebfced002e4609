// The trapping side of the error exit: a program that uses ON ERROR links
// this rterrorrow, which the plain exit's own gives way to. Only trapenter
// may bring this file in. The linker takes the library's members in the
// order of their names, the first that defines a missing symbol: every
// file that raises errors sorts before rterror.cpp, which sorts before
// this one, so the plain rterrorrow is always found first.
#include "errtrap.h"

#include "console/keyboard.h"

namespace {

// ERR's value for each run-time error below ERR_SYNTAX; the additional
// errors carry theirs in their rows. The library and routine errors take
// the numbers the later BASICs gave them.
const int16_t firstclassic[ERR_SYNTAX] = {
    48,   // Library not found
    453,  // Function not found
    7,    // Insufficient memory: Out of memory
    9,    // Array index error: Subscript out of range
    326,  // Resource not found
    13,   // Variant type error: Type mismatch
    11,   // Division by zero
    3,    // RETURN without GOSUB
    7,    // GOSUB nesting limit: Out of memory
};

int32_t handled = -1;  // the error the running handler deals with
int32_t errorclassic;  // ERROR n's own number, for "Unprintable error"

const char* row(int32_t number) {
    if (number < ERR_DIVISION) return errormessages[number];
    if (number < ERR_SYNTAX) return moreerrormessages[number - ERR_DIVISION];
    return addederrors[number - ERR_SYNTAX].text;
}

// An additional error's text goes on past its 19-character row.
const char* rest(int32_t number) { return number >= ERR_SYNTAX ? row(number) + 19 : nullptr; }

}  // namespace

// Linked with the keyboard routines: an error raised in raw mode is
// trapped with the terminal back in its normal settings.
extern __attribute__((weak)) int32_t currentmode;
// Linked with LINE INPUT #: an error raised half-way through a line is
// trapped with the line given back to its file.
extern __attribute__((weak)) void lineinputundo();

int32_t errclassic(int32_t number) {
    return number < ERR_SYNTAX ? firstclassic[number] : addederrors[number - ERR_SYNTAX].classic;
}

void rterrorrow(const char* r, int32_t number, const char* detail) {
    ErrTrap* t = errtrap;
    while (t && !t->handler) t = t->outer;
    if (!t || t->active) rterrorexit(r, number, detail);
    if (&currentmode && currentmode != MODE_NORMAL) termmode(MODE_NORMAL);
    if (lineinputundo) lineinputundo();
    errnumber = number == ERR_UNPRINTABLE ? errorclassic : errclassic(number);
    errline = curline;
    handled = number;
    // The frames of the calls in between are left behind with their records.
    errtrap = t;
    t->errstmt = t->stmt;
    t->active = 1;
    trapjump(t->ctx, 1);
}

void trapenter(ErrTrap* t) {
    *t = ErrTrap{};
    t->outer = errtrap;
    errtrap = t;
}

void trapresume(ErrTrap* t) {
    if (!t->active) rterroradded(ERR_RESUME);
    t->active = 0;
    errnumber = 0;
    // The handler's own lines are behind: the line that failed is the
    // last passed again (its statement or the rest of its line runs next).
    curline = errline;
    handled = -1;
    errtrap = t;
}

void trapoff(ErrTrap* t) {
    t->handler = nullptr;
    if (t->active) rterrorexit(row(handled), handled, rest(handled));
}

void ERROR(int32_t n) {
    if (n < 1 || n > 255) rterroradded(ERR_ILLEGAL);
    for (int32_t k = 0; k < ERR_UNPRINTABLE; ++k)
        if (errclassic(k) == n) rterrorrow(row(k), k, rest(k));
    errorclassic = n;
    rterroradded(ERR_UNPRINTABLE);
}
