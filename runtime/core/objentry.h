// The runtime as separately compiled object modules reach it: six entry
// points under decorated names (the number after @ is the byte count of
// stack arguments, which the entry point removes).
//
// Register roles, the same for every entry point: a text travels as
// eax = pointer and edx = length; a single register argument is eax.
// Stack arguments are pushed last to first. Every entry point keeps ebx,
// esi, edi and ebp; ecx is never kept, eax and edx only where said.
//
//   _printtext@0   eax = text, edx = length                -> nothing
//   _printcrlf@0                                           -> nothing
//   _bufinit@8     stack: descriptor, capacity             -> nothing
//   _bufassign@12  stack: source, descriptor, length       -> eax = loc, edx = cursor
//   _hLEN@0        eax = NUL-terminated text (kept)        -> edx = length
//   _hSTR$@0       eax = value, edx = kind (1 signed)      -> eax = text, edx = length
//
// Text arguments from a program are addresses of NUL-terminated text (a
// string variable's loc).
#pragma once
#include <stdint.h>

#include "descriptor.h"

extern "C" {
__attribute__((regparm(2))) void objprinttext(const char* text, int32_t length) __asm__("\"_printtext@0\"");
void objprintcrlf() __asm__("\"_printcrlf@0\"");
__attribute__((stdcall)) void objbufinit(Descriptor* d, int32_t capacity) __asm__("\"_bufinit@8\"");
__attribute__((stdcall)) uint64_t objbufassign(const char* source, Descriptor* d, int32_t length)
    __asm__("\"_bufassign@12\"");
__attribute__((regparm(1))) uint64_t objhlen(const char* text) __asm__("\"_hLEN@0\"");
__attribute__((regparm(2))) uint64_t objhstr(int32_t value, int32_t kind) __asm__("\"_hSTR$@0\"");
}
