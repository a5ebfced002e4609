// The two views of a granule: its block address and its bitmap bit.
#pragma once
#include <stdint.h>

struct HeapBit {
    uint32_t* word;  // bitmap word
    int32_t bit;     // 0 = least significant
};

char* heapaddr(const uint32_t* word, int32_t bit);
HeapBit heapbit(const char* block);
