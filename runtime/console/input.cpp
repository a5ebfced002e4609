// INPUT prompt, var: the first comma-separated item of a typed line.
#include "console.h"
#include "core/strfuncs.h"
#include "keyboard.h"

void INPUT(Text prompt, Descriptor* var) {
    printtext(prompt);
    Descriptor* line = &workstr[WORK_LINE];
    readline(line);
    bufassign(getfield(1, comma, 1, line->loc, line->len), var);
}
