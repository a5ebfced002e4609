// filebehind: set by the line reader once it reads a file stream ahead.
#include "fileobj.h"

void (*filebehind)(Descriptor* f);
