// WriteLine: the text, then "\r\n", to the object in curfile.
#include "fileobj.h"

void WriteLine(const char* text, int32_t length) {
    filexfer(curfile, const_cast<char*>(text), length, 1);
    filexfer(curfile, crlf, 2, 1);
}
