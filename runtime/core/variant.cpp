// varget and varset: a variant holds a number or refers to a text.
#include "arrays.h"
#include "heap.h"

VarValue varget(const Variant* v) {
    VarValue r{};
    if (v->tag == 0) {
        r.isnumber = true;
        memcopy(v, &r.number, 10);
    } else {
        r.text = {v->ptr, v->len};
    }
    return r;
}

void varset(Variant* v, long double number) {
    v->tag = 0;
    memcopy(&number, v, 10);
}

void varset(Variant* v, Text text, uint16_t tag) {
    v->tag = tag;
    v->ptr = text.ptr;
    v->len = text.len;
}
