// The object-module entry points: register and stack conventions of
// objentry.h around the runtime's own routines. A 64-bit result comes back
// in edx:eax, which is how two registers are returned at once.
#include "objentry.h"

#include "console/console.h"
#include "numbers.h"

namespace {
inline uint64_t pair(const void* low, int32_t high) {
    return (uint64_t)(uint32_t)high << 32 | (uint32_t)(uintptr_t)low;
}
}  // namespace

void objprinttext(const char* text, int32_t length) { printtext(text, length); }

void objprintcrlf() { printcrlf(); }

void objbufinit(Descriptor* d, int32_t capacity) { bufinit(d, capacity); }

uint64_t objbufassign(const char* source, Descriptor* d, int32_t length) {
    Text t = bufassign(source, d, length);
    return pair(t.ptr, t.len);
}

// eax comes back as it went in: the pointer is the low half of the result.
uint64_t objhlen(const char* text) { return pair(text, hLEN(text)); }

uint64_t objhstr(int32_t value, int32_t kind) {
    Text t = hSTR$(value, kind);
    return pair(t.ptr, t.len);
}
