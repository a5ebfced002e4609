// The 28-byte string descriptor. Object modules address loc and len by
// offset, so the layout is fixed.
#pragma once
#include <stddef.h>
#include <stdint.h>

struct Descriptor {
    char* loc;     // first byte of the text, NUL-terminated after len bytes
    int32_t pos;   // cursor: appends write here
    int32_t len;   // bytes of text
    int32_t cap;   // usable bytes of the buffer
    char* base;    // backing heap block; 0 = no buffer
    int32_t fd;    // file handle of an open FILE object
    int32_t mode;  // open mode of a FILE object
};

static_assert(sizeof(Descriptor) == 28, "descriptor is seven 32-bit words");
static_assert(offsetof(Descriptor, len) == 8, "modules read len at offset 8");

// A text as it travels between routines: (pointer, length).
struct Text {
    const char* ptr;
    int32_t len;
};
