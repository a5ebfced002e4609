// INPUT prompt, number: the typed line's first comma field as VAL reads it.
#include "console.h"
#include "core/numbers.h"
#include "keyboard.h"

long double INPUTNUM(Text prompt) {
    printtext(prompt);
    Descriptor* line = &workstr[WORK_LINE];
    readline(line);
    // VAL stops at the first comma, so the whole line reads as its first
    // field would, without cutting it into a temporary.
    return VAL(line->loc, line->len);
}
