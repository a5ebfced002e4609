// LINE INPUT prompt, var: the whole typed line, commas included.
#include "console.h"
#include "keyboard.h"

void LINEINPUT(Text prompt, Descriptor* var) {
    printtext(prompt);
    Descriptor* line = &workstr[WORK_LINE];
    readline(line);
    bufassign(text(*line), var);
}
