// Escape-sequence constants and buffers of the console routines.
#include "console.h"

ConsoleConsts consoleconsts = {
    {'\033', '[', '1', ';', '1', 'H', '\033', '[', '2', 'J'},
    {'\033', '[', 'A', ';', '3', 'F', ';', '4', 'B', 'm'},
    {'0', '4', '2', '6', '1', '5', '3', '7'},
    {'\033', '[', '6', 'n'},
};

char locatebuf[16] = "\033[01;01H";
