// ASC: the first byte of a text as 0..255, -1 for the empty text.
#include "strfuncs.h"

int32_t ASC(const char* text, int32_t len) { return len > 0 ? (uint8_t)text[0] : -1; }
