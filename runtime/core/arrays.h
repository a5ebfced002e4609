// The 84-byte array record and its routines (dimensioning, element
// address, bounds check), and the 12-byte variant record.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "descriptor.h"
#include "errors/rterror.h"
#include "heap.h"

// The first 28 bytes are laid out as a Descriptor, so that the buffer
// routines take arraybuffer(a). The two views share only loc, pos, len,
// cap and base; Descriptor's fd and mode lie over dims, lbflag and L[0],
// which the buffer routines never touch. len and the tables are longs: 32
// bits like int32_t, but a type of their own to g++'s aliasing rules, so a
// store to an INTEGER element (an int32_t) is known to leave them as they
// were, and a loop over elements keeps them in registers. (Not a union
// with the Descriptor: a union's members would share its aliasing.)
struct ArrayRecord {
    char* loc;        // the elements
    int32_t pos;      // offset just past the element last checked
    long len;         // bytes of the array
    int32_t cap;
    char* base;
    uint16_t dims;    // number of dimensions minus 1 (0 ... 4)
    uint16_t lbflag;  // 0: every lower bound is 0, L is not read
    long L[5];        // lower bounds
    long U[5];        // upper bounds
    long S[5];        // strides; S[0] is the element size
};

static_assert(sizeof(long) == 4, "the record's longs are 32 bits");
// The record's first five fields as the buffer routines see them.
inline Descriptor* arraybuffer(ArrayRecord* a) { return reinterpret_cast<Descriptor*>(a); }

static_assert(sizeof(ArrayRecord) == 84, "array record is 84 bytes");
static_assert(offsetof(ArrayRecord, loc) == offsetof(Descriptor, loc), "shared buffer field");
static_assert(offsetof(ArrayRecord, pos) == offsetof(Descriptor, pos), "shared buffer field");
static_assert(offsetof(ArrayRecord, len) == offsetof(Descriptor, len), "shared buffer field");
static_assert(offsetof(ArrayRecord, cap) == offsetof(Descriptor, cap), "shared buffer field");
static_assert(offsetof(ArrayRecord, base) == offsetof(Descriptor, base), "shared buffer field");
static_assert(offsetof(ArrayRecord, dims) == 20 && offsetof(ArrayRecord, lbflag) == 22, "flags");
static_assert(offsetof(ArrayRecord, L) == 24 && offsetof(ArrayRecord, U) == 44 &&
                  offsetof(ArrayRecord, S) == 64,
              "bound and stride tables");

// mode 0: a fresh buffer; otherwise the contents are kept.
void arraydim(ArrayRecord* a, int32_t mode);
// One index per dimension, dimension 0 first. No check here.
char* arrayaddr(const ArrayRecord* a, const int32_t* indexes);
// Returns address unchanged; run-time error 3 when it lies outside.
char* arraycheck(ArrayRecord* a, char* address);
// The checked address of an element: arraycheck of arrayaddr, one call.
char* arrayelement(ArrayRecord* a, const int32_t* indexes);
// DIM and REDIM as compiled code runs them: dims dimensions of elements of
// size bytes, bounds the lower and upper bound of each in turn. Every
// element is zero afterwards, or with keep (REDIM PRESERVE) every element
// beyond the old contents.
void arraydimension(ArrayRecord* a, int32_t dims, const int32_t* bounds, int32_t size, int32_t keep);

// LBOUND (upper 0) and UBOUND (upper 1) of a dimension, counted from 1.
int32_t arraybound(const ArrayRecord* a, int32_t dimension, int32_t upper);

// The indexes of one element as compiled code writes them in place:
// arrayaddr(&a, Indexes<2>{{i, j}}.at), one per dimension.
template <int N>
struct Indexes {
    int32_t at[N];
};

// Element k of a one-dimensional array, k counted from its lower bound:
// arraydim made len the element count times the element size (0 for no
// elements, never negative), so k, unsigned, below the count is each of
// arrayelement's checks at once; an index below the bound wraps to past
// the count. (A size not a power of two is compared as a 64-bit product:
// the translation is built for size, where g++ divides by div.)
template <class T>
__attribute__((always_inline)) inline T& arrayfrom(ArrayRecord* a, uint32_t k) {
    bool outside = (sizeof(T) & (sizeof(T) - 1)) == 0 ? k >= (uint32_t)a->len / (uint32_t)sizeof(T)
                                                       : (uint64_t)k * sizeof(T) >= (uint32_t)a->len;
    if (__builtin_expect(outside, 0)) rterror(ERR_INDEX);
    return *(T*)(a->loc + k * (uint32_t)sizeof(T));
}

// An element computed in line, for compiled code: the checks of
// arrayelement (an array with no elements, each index against its own
// dimension's bounds, the whole element inside the data) and the same
// error, with the offset kept in registers and no call on the way. T is
// the element type, whose size the array's DIM stored as S[0]. The record's
// pos is left alone: no compiled code reads an array's cursor, and a store
// to the record on every element would keep g++ from holding its fields
// in registers.
template <class T, int N>
__attribute__((always_inline)) inline T& arrayat(ArrayRecord* a, const Indexes<N>& at) {
    static_assert(N >= 1 && N <= 5, "one to five dimensions");
    if (N == 1) {
        // The lower bound is read whatever the flag: DIM and REDIM store
        // every bound, 0 where the flag is clear.
        return arrayfrom<T>(a, (uint32_t)at.at[0] - (uint32_t)a->L[0]);
    }
    if (a->len <= 0) rterror(ERR_INDEX);
    uint32_t offset = 0;
    for (int k = 0; k < N; ++k) {
        int32_t low = a->lbflag ? a->L[k] : 0;
        // Below the bound wraps past U - low; an empty dimension left len 0.
        uint32_t i = (uint32_t)at.at[k] - (uint32_t)low;
        if (__builtin_expect(i > (uint32_t)a->U[k] - (uint32_t)low, 0)) rterror(ERR_INDEX);
        uint32_t stride = k ? (uint32_t)a->S[k] : (uint32_t)sizeof(T);
        offset += stride * i;
    }
    // arraycheck's test: offset >= 0 and offset + size <= len, in unsigned
    // terms that cannot wrap (offset <= 0x7FFFFFFF and len > 0 here).
    if (offset > 0x7FFFFFFFu || offset + (uint32_t)sizeof(T) > (uint32_t)a->len) rterror(ERR_INDEX);
    return *(T*)(a->loc + offset);
}

// One index: arrayat<int32_t>(&a, i), arrayat<double>(&a, i),
// arrayat<Descriptor>(&a, i).
template <class T>
__attribute__((always_inline)) inline T& arrayat(ArrayRecord* a, int32_t i) {
    return arrayat<T, 1>(a, Indexes<1>{{i}});
}

// One index of an array whose every DIM and REDIM the compiler saw give a
// lower bound of 0: the bound is not read.
template <class T>
__attribute__((always_inline)) inline T& arrayatzero(ArrayRecord* a, int32_t i) {
    return arrayfrom<T>(a, (uint32_t)i);
}

// Gives back the buffers of a text array's elements, before the array is
// dimensioned afresh or erased; the elements are then zeroed.
inline void arrayfreetexts(ArrayRecord* a) {
    for (int32_t k = 0; k + (int32_t)sizeof(Descriptor) <= a->len; k += (int32_t)sizeof(Descriptor)) {
        Descriptor* d = (Descriptor*)(a->loc + k);
        if (d->base) memfree(d);
        d->base = d->loc = nullptr;
    }
}

// Gives back the buffers of the text elements REDIM PRESERVE dropped: those
// from the array's length on, up to the length it had before.
inline void arraydroptexts(ArrayRecord* a, int32_t was) {
    for (int32_t k = a->len; k + (int32_t)sizeof(Descriptor) <= was; k += (int32_t)sizeof(Descriptor)) {
        Descriptor* d = (Descriptor*)(a->loc + k);
        if (d->base) memfree(d);
        d->base = d->loc = nullptr;
    }
}

// An array whose variable ends (a procedure's, made per call, as it
// returns): its elements' texts, then its buffer, go back.
inline void arrayfree(ArrayRecord* a, int32_t texts) {
    if (texts) arrayfreetexts(a);
    if (a->base) memfree(arraybuffer(a));
}

// Bytes 0-9: an 80-bit x87 value (tag 0), or a text's pointer and length
// in bytes 0-7 (any other tag). The tag is at bytes 10-11.
struct Variant {
    const char* ptr;
    int32_t len;
    uint16_t exponent;  // sign and exponent of a number
    uint16_t tag;
};

static_assert(sizeof(Variant) == 12 && offsetof(Variant, tag) == 10, "variant is 12 bytes");

struct VarValue {
    bool isnumber;
    long double number;  // when isnumber
    Text text;           // otherwise
};

VarValue varget(const Variant* v);
void varset(Variant* v, long double number);
// The text is not copied: the variant refers to it where it lies.
void varset(Variant* v, Text text, uint16_t tag = 1);
