// The 28-byte string descriptor and its routines: buffers, assignment,
// appends, the temporary ring. Object modules address loc and len by
// offset, so the layout is fixed.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "errors/rterror.h"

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

void bufinit(Descriptor* d, int32_t n);
Text bufassign(const char* source, Descriptor* d, int32_t n);  // (loc, pos)
Text bufappend(const char* source, Descriptor* d, int32_t n);  // (loc, pos)
void bufgrow(Descriptor* d, int32_t n);
void bufrealloc(Descriptor* d, int32_t size);
void bufrelease(Descriptor* d);
Text bufzlen(Descriptor* d);
int32_t hLEN(const char* p);
void tempstr();

inline Text bufassign(Text t, Descriptor* d) { return bufassign(t.ptr, d, t.len); }
// bufassign of a few bytes (a word taken out of a line by MID$), in line
// when the buffer holds them and the NUL as bufappend would leave it. The
// bytes may lie in the text itself, above its start: copied upwards.
__attribute__((always_inline)) inline void bufassignshort(Text t, Descriptor* d) {
    if (d->base && t.len >= 0 && t.len <= 32 && d->cap > t.len + 1) {
        for (int32_t i = 0; i < t.len; ++i) d->loc[i] = t.ptr[i];
        d->loc[t.len] = 0;
        d->pos = d->len = t.len;
        return;
    }
    bufassign(t.ptr, d, t.len);
}
inline Text bufappend(Text t, Descriptor* d) { return bufappend(t.ptr, d, t.len); }
__attribute__((always_inline)) inline Text text(const Descriptor& d) { return {d.loc, d.len}; }

// A concatenation is built in its work string, one bufappend per piece.
Descriptor* concatbegin();

// s$ = s$ + piece, in place: the piece goes after the whole text (wherever
// the cursor stands), and the cursor ends at the new end, as assigning the
// concatenation leaves it. The buffer grows as bufappend grows it, so a
// text built by appends costs time in proportion to its length. A piece
// that is the text itself (s$ = s$ + s$) is read from where it was.
void textappend(Descriptor* d, const char* source, int32_t n);
// A few bytes with room for them and the NUL in the text's own buffer are
// written in line, as bufappend would write them (its test for growing
// the buffer, the same bytes, len and the cursor at the new end). A piece
// read out of the text lies below its end, so copying upwards is safe.
inline void textappend(Descriptor* d, Text t) {
    if (d->base && d->len >= 0 && t.len > 0 && t.len <= 16 && d->cap - d->len > t.len + 1) {
        char* end = d->loc + d->len;
        for (int32_t i = 0; i < t.len; ++i) end[i] = t.ptr[i];
        end[t.len] = 0;
        d->pos = d->len += t.len;
        return;
    }
    textappend(d, t.ptr, t.len);
}
// s$ = s$ + CHR$(c): the byte c AND 255.
inline void textappendbyte(Descriptor* d, int32_t c) {
    if (d->base && d->len >= 0 && d->cap - d->len > 2) {
        d->loc[d->len] = (char)c;
        d->loc[d->len + 1] = 0;
        d->pos = ++d->len;
        return;
    }
    const char b = (char)c;
    textappend(d, &b, 1);
}

// LEN of a concatenation without building it: the sum of the pieces'
// lengths. A sum no buffer could hold is "Insufficient memory", as
// building it would be.
inline int32_t textlength(int64_t total) {
    // bufappend's own limit on a buffer's text.
    if (total > 0x7FFFFFFF - 129) rterror(ERR_MEMORY);
    return (int32_t)total;
}
template <class... More>
inline int32_t textlength(int64_t total, Text t, More... more) {
    return textlength(total + t.len, more...);
}

// A string variable's declaration (defstr).
inline void defstr(Descriptor* d) { bufinit(d, 59); }
