// CLS: cursor home, then erase the display; colours stay as they are.
#include "console.h"

void CLS() { sys_write(hstdout, consoleconsts.cls, sizeof consoleconsts.cls); }
