// listadd: an item and its line end written at the list's cursor.
#include "app.h"
#include "lists.h"

Text listadd(Descriptor* d, const char* text, int32_t n) {
    bufappend(text, d, n);
    return bufappend(crlf, d, 2);
}
