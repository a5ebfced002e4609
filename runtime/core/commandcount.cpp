// COMMANDCOUNT: the arguments after the program's path.
#include "app.h"
#include "command.h"

int32_t COMMANDCOUNT() { return argc > 0 ? argc - 1 : 0; }
